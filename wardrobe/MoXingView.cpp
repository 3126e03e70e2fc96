/*
 * Draws a dressed body for one of two sexes from layered pictures, mirrors it in the user's stored
 * records and lets fingers edit it. Limbs, garments and the record are looked up through m_sex, so
 * the sex has to be set before anything else. Pictures go through loadImage, which uses the copy
 * on disk at once or waits for onLoadComplete; either way a fit callback can then place limbs or a
 * garment by the picture's size. Editing uses one touch listener: the first finger takes the
 * target's baseline, and later drags and pinches are measured from it.
 */
#include "wardrobe/MoXingView.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchAllAtOnce.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "protocol/MyRenMoHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ReMoPartData.h"
#include "wardrobe/GarmentSlots.h"
#include "wardrobe/PictureFiles.h"

// A single waiter for the next init answer. onRenmoInitBack takes the pointer and clears it before
// calling, so a waiter runs once and may set a new one while it runs.
RemoDataWaiter* pparentview = nullptr;

namespace {

constexpr float kHairWidth = 720;
constexpr float kHairHeight = 800;
constexpr float kHairDrop = 44;
constexpr float kHeadPieceWidth = 720;
constexpr float kHeadPieceHeight = 580;
constexpr const char* kFirstHair = "eVersion/0/1.png";

// The start widths the first torso and leg pictures are measured against.
constexpr float kBoyTorsoWidth = 188;
constexpr float kGirlTorsoWidth = 166;
constexpr float kLegWidth = 75;

// Heights the body is scaled to: the model's own height and the tallest it shows.
constexpr float kBoyHeight = 170;
constexpr float kBoyTallest = 210;
constexpr float kGirlHeight = 160;
constexpr float kGirlTallest = 200;

// A one-finger drag moves a garment only by steps of this length.
constexpr float kShortestStep = 3;
constexpr float kLongestStep = 20;

// The head pieces in the order of the head list, with the part each one shows.
constexpr std::array<const char*, 6> kHeadNames = {
    "Image_toufa", "Image_lianxing", "Image_yanjing", "Image_meimao", "Image_bizi", "Image_zuiba"};
constexpr std::array<ReMoData::Part, 6> kHeadParts = {ReMoData::Hair, ReMoData::FaceShape,
                                                      ReMoData::Eyes, ReMoData::Eyebrows,
                                                      ReMoData::Nose, ReMoData::Mouth};

// Garments the fingers prefer when no chosen one is worn.
constexpr std::array<ReMoData::Clothes, 5> kTargetOrder = {
    ReMoData::Top, ReMoData::Trousers, ReMoData::Skirts, ReMoData::Shoes, ReMoData::SingleItem};

// The limbs a finger may pick, in part-id order; the torso is never picked.
constexpr std::array<ReMoData::Part, 4> kLimbs = {ReMoData::LeftLeg, ReMoData::RightLeg,
                                                  ReMoData::LeftArm, ReMoData::RightArm};

DataCenter* user() { return DataCenter::getInstance(); }

// Treats a missing record, a missing part and an empty value alike, as null. The pointer leads
// into the record's own entry, so it must not be kept once that entry can change.
const std::string* partValue(const ReMoData* record, ReMoData::Part part) {
    const ReMoPartData* entry = record ? record->getPart(part) : nullptr;
    return entry && !entry->value.empty() ? &entry->value : nullptr;
}

// The leading decimal number of a text, 0 when it does not begin with one.
float leadingNumber(const std::string& text) {
    // Checking the first character keeps out what strtof would accept, such as a sign or leading
    // spaces: "175cm" gives 175, while "-5" and "cm175" give 0.
    if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
    return std::strtof(text.c_str(), nullptr);
}

// The piece's index in kHeadNames is also its folder, so piece 2 with number 5 is
// eVersion/2/5.png. Reordering the names would show pictures from the wrong folders.
std::string headPicture(size_t piece, int number) {
    return "eVersion/" + std::to_string(piece) + "/" + std::to_string(number) + ".png";
}

}  // namespace

// Finds the parts of both bodies up front and leaves both hidden; SetRemoSexVisable shows one
// later. Without a layout the constructor stops early and the part maps stay empty, which the
// other methods take as nothing to draw on.
MoXingView::MoXingView(int viewId) : ViewBase(viewId) {
    if (!createRootWidget(kLayout)) return;
    // A stack of large stretched pictures that changes only while edited or dressed.
    setPictureCached(true);
    m_bodyMan = find<tv::Layout>("Panel_renmo_nan");
    m_bodyWoman = find<tv::Layout>("Panel_renmo_nv");
    rootWidget()->setTouchEnabled(false);
    if (tv::Widget* garments = find("Panel_fushi")) garments->setTouchEnabled(false);
    for (tv::Layout* body : {m_bodyMan, m_bodyWoman}) {
        if (!body) continue;
        body->setTouchEnabled(false);
        body->setVisible(false);
        body->setLayoutType(tv::LayoutType::Absolute);
    }
    parseParts(m_partsMan, m_bodyMan, m_headMan);
    parseParts(m_partsWoman, m_bodyWoman, m_headWoman);
    listen(MyRenMoHandler::kRenMoBodyinfoSave, [this] { onRenmoBodyBack(); });
    // Opens the touch gate again on each update. onAllTouchMove closes it, so however many move
    // events arrive, at most one is worked on between two updates.
    scheduleUpdate([this](float) { m_touchGate = true; });
}

MoXingView::~MoXingView() {
    unscheduleUpdate();
    stopInitListener();
    m_clothesMan.clear();
    m_clothesWoman.clear();
    m_partsMan.clear();
    m_partsWoman.clear();
    m_headMan.clear();
    m_headWoman.clear();
    // A screen that showed the model leaves no garments stored for the sex it showed.
    removeAllClothes();
    // The touch listener's callbacks capture this object, so the listener has to leave the
    // dispatcher before the object is gone.
    setEdit(false);
}

// The smaller of the two ratios, so the whole content fits in the box: content of 400 by 400 in a
// box of 200 by 300 gives min(0.5, 0.75) = 0.5. A side that is zero or negative gives 1, which
// also avoids a division by zero.
float MoXingView::fitScale(const tv::Size& box, const tv::Size& content) {
    if (box.width <= 0 || box.height <= 0 || content.width <= 0 || content.height <= 0) return 1;
    return std::min(box.width / content.width, box.height / content.height);
}

// Meant to run once for each panel: it appends to the head list and lowers the hair by kHairDrop
// from where it stands, so a second run would do both again. A limb that the layout lacks is left
// out of the map, and getPart then answers null for it.
void MoXingView::parseParts(PartMap& parts, tv::Layout* panel, HeadList& head) {
    if (!panel) return;
    const std::pair<ReMoData::Part, const char*> limbs[] = {
        {ReMoData::Torso, "Image_qugan"},
        {ReMoData::LeftArm, "Image_left_arm"},
        {ReMoData::RightArm, "Image_rigth_arm"},
        {ReMoData::LeftLeg, "Image_left_leg"},
        {ReMoData::RightLeg, "Image_rigth_leg"}};
    for (const auto& [part, name] : limbs) {
        auto* image = find<tv::ImageView>(panel, name);
        if (!image) continue;
        parts[part] = image;
        // The torso and the legs take their size from their pictures; the arms keep the layout's.
        image->setAdaptSizeToContent(part != ReMoData::LeftArm && part != ReMoData::RightArm);
    }
    for (const char* name : kHeadNames) {
        if (auto* image = find<tv::ImageView>(panel, name)) head.push_back(image);
    }
    // The head is all or nothing. Pieces are addressed by index, so one missing name would move
    // the later ones into the wrong picture folders; an empty list makes setHeadData do nothing
    // instead.
    if (head.size() != kHeadNames.size()) {
        head.clear();
        return;
    }
    tv::ImageView* hair = head.front();
    hair->setContentSize(tv::Size(kHairWidth, kHairHeight));
    hair->setPositionY(hair->position().y - kHairDrop);
    hair->loadTexture(kFirstHair);
    for (size_t i = 1; i < head.size(); ++i)
        head[i]->setContentSize(tv::Size(kHeadPieceWidth, kHeadPieceHeight));
}

// --- the stored model

void MoXingView::queryInit(int userId) {
    // Drops a listener still waiting from an earlier query, so one answer is not handled twice.
    // The new one is in place before the request goes out and is removed by its first answer.
    stopInitListener();
    m_initListener = EventCenter::getInstance()->listen(
        MyRenMoHandler::kRenMoInitResult, [this](ReMoData* const&) { onRenmoInitBack(); });
    NetHttp::getInstance()->queryRenmoInit(userId);
}

void MoXingView::stopInitListener() {
    if (!m_initListener) return;
    EventCenter::getInstance()->removeListener(m_initListener);
    m_initListener = nullptr;
}

// Ends the wait for an init answer and also the handling of saved body changes set up in the
// constructor, so after this call the model changes only through direct calls.
void MoXingView::delEvt() {
    stopInitListener();
    stopListening();
}

// The back key belongs to the embedding screen: a widget that took it too would leave that
// screen, and a panel's back over the screen would leave both.
void MoXingView::onEnter() {
    ViewBase::onEnter();
    setKeyboardEnable(false);
}

void MoXingView::onExit() {
    // No answer may reach a model whose screen has gone.
    stopInitListener();
    ViewBase::onExit();
}

void MoXingView::onRenmoInitBack() {
    stopInitListener();
    DataCenter* store = user();
    // The sex comes first because the setters below find their pictures through m_sex. The head is
    // read from the record of that sex, the torso, legs and height from the current record.
    SetRemoSexVisable(store->m_remoSex);
    const ReMoData* record = m_sex == kBoy ? store->getBoyRemoData() : store->getGirlRemoData();
    if (record) {
        tv::ValueVector head;
        for (const ReMoData::Part part : {ReMoData::Hair, ReMoData::FaceShape, ReMoData::Eyes,
                                          ReMoData::Eyebrows, ReMoData::Nose, ReMoData::Mouth}) {
            if (const ReMoPartData* entry = record->getPart(part))
                head.push_back(tv::Value(entry->value));
        }
        setHeadData(head);
    }
    const ReMoData* current = store->getRemoData();
    if (const std::string* torso = partValue(current, ReMoData::Torso)) SetBobyData(*torso);
    const std::string* left = partValue(current, ReMoData::LeftLeg);
    const std::string* right = partValue(current, ReMoData::RightLeg);
    // The legs change only as a pair, so one known picture never stands beside an old one of
    // another width.
    if (left && right) SetDoubleleg(*left, *right);
    setRemohigh();
    // The waiter runs last, when the pictures have been requested and the height is set.
    if (RemoDataWaiter* waiter = std::exchange(pparentview, nullptr)) (*waiter)();
}

void MoXingView::onRenmoBodyBack() {
    // Keys 0, 1 and 2 hold the addresses of the torso, the left leg and the right leg. An empty
    // torso address keeps the torso shown, and one empty leg address keeps both legs. The height
    // is read again from the stored record.
    const std::string& torso = g_quganimgmap[0];
    const std::string& left = g_quganimgmap[1];
    const std::string& right = g_quganimgmap[2];
    if (!torso.empty()) SetBobyData(torso);
    if (!left.empty() && !right.empty()) SetDoubleleg(left, right);
    setRemohigh();
}

// --- the body

void MoXingView::SetRemoSexVisable(int sex) {
    m_sex = sex;
    // Hiding both bodies first means a sex of 0, for which getBody answers null, leaves none
    // visible.
    if (m_bodyMan) m_bodyMan->setVisible(false);
    if (m_bodyWoman) m_bodyWoman->setVisible(false);
    if (tv::Layout* body = getBody()) body->setVisible(true);
}

tv::Layout* MoXingView::getBody() const {
    if (m_sex == 0) return nullptr;
    return m_sex == kBoy ? m_bodyMan : m_bodyWoman;
}

const MoXingView::PartMap* MoXingView::getPartMap() const {
    if (m_sex == 0) return nullptr;
    return m_sex == kBoy ? &m_partsMan : &m_partsWoman;
}

const MoXingView::HeadList& MoXingView::getHead() const {
    return m_sex == kBoy ? m_headMan : m_headWoman;
}

const MoXingView::ClothesMap* MoXingView::getClothesMap() const {
    if (m_sex == 0) return nullptr;
    return m_sex == kBoy ? &m_clothesMan : &m_clothesWoman;
}

MoXingView::ClothesMap* MoXingView::clothesMap() {
    // The cast is valid because this method is not const and the map belongs to this object. It
    // keeps the choice by sex in getClothesMap alone.
    return const_cast<ClothesMap*>(getClothesMap());
}

tv::ImageView* MoXingView::getPart(ReMoData::Part part) const {
    const PartMap* parts = getPartMap();
    if (!parts) return nullptr;
    const auto found = parts->find(part);
    return found == parts->end() ? nullptr : found->second;
}

bool MoXingView::isBody(const tv::Node* image) const { return partOf(image) != ReMoData::Part(0); }

// Searches only the limbs of the sex shown, so a limb of the hidden body counts as none. Part(0)
// is the answer for a garment, a null image or an unset sex, and isBody relies on it.
ReMoData::Part MoXingView::partOf(const tv::Node* image) const {
    const PartMap* parts = getPartMap();
    if (!parts || !image) return ReMoData::Part(0);
    for (const auto& [part, partImage] : *parts)
        if (partImage == image) return part;
    return ReMoData::Part(0);
}

void MoXingView::setHeadData(const tv::ValueVector& values) {
    const HeadList& head = getHead();
    if (head.empty()) return;
    tv::FileUtils* files = tv::FileUtils::getInstance();
    // Values are matched to pieces by position, in kHeadNames order. The shorter of the two lists
    // ends the loop, so pieces without a value keep their picture.
    for (size_t i = 0; i < head.size() && i < values.size(); ++i) {
        const std::string picture = headPicture(i, values[i].asInt());
        // A number the app has no picture for keeps the piece shown.
        if (!files->fullPathForFilename(picture).empty()) head[i]->loadTexture(picture);
    }
}

void MoXingView::SetBobyData(const std::string& url) {
    loadImage(getPart(ReMoData::Torso), url, &MoXingView::moveshoubi);
}

void MoXingView::SetDoubleleg(const std::string& leftUrl, const std::string& rightUrl) {
    // Only the girl's legs are moved to suit their width. The fit may run for each leg, but the
    // second run finds m_legSize already updated, so two pictures of equal width are spread once.
    const FitCallback fit = m_sex == kBoy ? nullptr : &MoXingView::movedoubleleg;
    loadImage(getPart(ReMoData::LeftLeg), leftUrl, fit);
    loadImage(getPart(ReMoData::RightLeg), rightUrl, fit);
}

void MoXingView::setRemohigh() {
    const std::string* height = partValue(user()->getRemoData(), ReMoData::BodyHeight);
    tv::Layout* body = getBody();
    if (!height || !body) return;
    // The height is capped, then half of its excess over the model's own height becomes the
    // vertical stretch and a fifth of that the horizontal one. A girl of 220 counts as 200: r =
    // 1.25, t = 0.125, so the body is drawn 1.125 times as tall and 1.025 times as wide.
    const float h = leadingNumber(*height);
    const float r = m_sex == kBoy ? std::min(h, kBoyTallest) / kBoyHeight
                                  : std::min(h, kGirlTallest) / kGirlHeight;
    const float t = (r - 1) * 0.5f;
    m_heightScale = 1 + t;
    body->setScaleY(1 + t);
    body->setScaleX(1 + 0.2f * t);
}

// The arms follow the torso's edges: a wider torso moves them out by half the difference.
void MoXingView::moveshoubi(tv::ImageView*, const tv::Size& size) {
    // A zero size means no torso picture has been measured yet, so the start width for the sex
    // stands in for the previous one. Later pictures are measured against the one before.
    const bool first = m_torsoSize == tv::Size();
    const float start = user()->m_remoSex == kBoy ? kBoyTorsoWidth : kGirlTorsoWidth;
    spreadPair(ReMoData::LeftArm, ReMoData::RightArm, first ? start : m_torsoSize.width,
               m_torsoSize, size);
}

void MoXingView::movedoubleleg(tv::ImageView*, const tv::Size& size) {
    // A leg picture can finish loading after the sex has changed, so the sex is checked again when
    // the fit runs.
    if (user()->m_remoSex != kGirl) return;
    const bool first = m_legSize == tv::Size();
    spreadPair(ReMoData::LeftLeg, ReMoData::RightLeg, first ? kLegWidth : m_legSize.width,
               m_legSize, size);
}

void MoXingView::spreadPair(ReMoData::Part left, ReMoData::Part right, float startWidth,
                            tv::Size& lastSize, const tv::Size& size) {
    // Positions move relative to where the limbs stand, which is why lastSize must be updated on
    // each call. Both steps are whole numbers and halving drops the fraction: from width 166 to
    // 181 the difference is 15, so the left limb gains 7 in x and the right one loses 7. The same
    // width again moves nothing.
    const int difference =
        static_cast<int>(size.width - static_cast<float>(static_cast<int>(startWidth)));
    const auto d = static_cast<float>(difference / 2);
    if (tv::ImageView* image = getPart(left)) image->setPositionX(image->position().x + d);
    if (tv::ImageView* image = getPart(right)) image->setPositionX(image->position().x - d);
    lastSize = size;
}

// --- pictures with a fit callback

void MoXingView::loadImage(tv::ImageView* image, const std::string& url, FitCallback fit) {
    // An address that is not a jpg or png, an empty one included, leaves the picture as it is.
    if (!image || !PictureFiles::isJpgOrPng(url)) return;
    const std::string path = imageCachePath(url);
    // A file that exists but does not load falls through to the download path. When it does load,
    // the fit runs before this method returns, so callers that place the image afterwards have the
    // last word.
    if (tv::FileUtils::getInstance()->isFileExist(path) && image->loadTexture(path)) {
        if (fit) (this->*fit)(image, image->textureSize());
        return;
    }
    if (isWaitingFor(url)) {
        ViewBase::loadImage(image, url);
        if (fit) m_fitCallbacks[url] = fit;
        return;
    }
    // Stored before the load starts, so that a completion arriving at once finds it. The key is
    // the address, so a later request for the same address replaces the callback.
    if (fit) m_fitCallbacks[url] = fit;
    ViewBase::loadImage(image, url);
}

void MoXingView::onLoadComplete(tv::EventCustom* event) {
    const char* data = event ? static_cast<const char*>(event->userData()) : nullptr;
    if (!data) return;
    const std::string url = data;
    const std::string path = imageCachePath(url);
    for (const tv::RefPtr<tv::ImageView>& image : waitingWidgets(url)) {
        // The picture is loaded before the fit, which needs its texture size.
        loadExitsImg(image.get(), path);
        const auto fit = m_fitCallbacks.find(url);
        if (fit == m_fitCallbacks.end()) continue;
        // Copied and erased before the call, because the iterator is dead after the erase and the
        // callback belongs to this one download. Images without a callback are just shown.
        const FitCallback callback = fit->second;
        m_fitCallbacks.erase(fit);
        (this->*callback)(image.get(), image->textureSize());
    }
    removeLoadImage(url);
}

// --- the record in the user state

ReMoData* MoXingView::getData() {
    DataCenter* store = user();
    if (m_sex != kBoy && m_sex != kGirl) return nullptr;
    ReMoData* record = m_sex == kBoy ? store->getBoyRemoData() : store->getGirlRemoData();
    if (record) return record;
    record = new ReMoData();
    record->sex = m_sex;
    initReMoData(record);
    if (m_sex == kBoy) {
        store->setBoyRemoData(record);
    } else {
        store->setGirlRemoData(record);
    }
    return record;
}

void MoXingView::initReMoData(ReMoData* data) {
    if (!data) return;
    for (const ReMoData::Part part : {ReMoData::Torso, ReMoData::LeftArm, ReMoData::RightArm,
                                      ReMoData::LeftLeg, ReMoData::RightLeg}) {
        const tv::ImageView* image = getPart(part);
        if (!image) continue;
        auto* entry = new ReMoPartData();
        entry->point = part;
        // Zoom is kept in percent, so a scale of 1.25 is stored as 125; setData divides by 100 on
        // the way back.
        entry->zoom = image->scale() * 100;
        entry->left = image->position().x;
        entry->top = image->position().y;
        entry->rotationAngle = image->rotation();
        data->addPart(part, entry);
    }
}

// --- garments

tv::ImageView* MoXingView::addClothes(int categoryCode, const std::string& url) {
    tv::ImageView* garment = addClothes(getClothesType(categoryCode), url);
    setSelectClothes(categoryCode);
    return garment;
}

void MoXingView::removeClothes(int categoryCode) {
    removeClothes(getClothesType(categoryCode));
    setSelectClothes(0);
}

ReMoData::Clothes MoXingView::getClothesType(int categoryCode) {
    return GarmentSlots::slotOf(categoryCode);
}

void MoXingView::setSelectClothes(int categoryCode) {
    m_selectClothes = GarmentSlots::chosenSlotOf(categoryCode);
    // Choosing a category also lets go of the limb picked by touch, so it is no longer the
    // fallback target in getSelectTarget.
    m_selectPart = nullptr;
}

// Trousers and skirts share one fit, and a slot not named here is fitted as a top.
MoXingView::FitCallback MoXingView::fitOf(ReMoData::Clothes slot) {
    switch (slot) {
        case ReMoData::Shoes:
            return &MoXingView::moveXieZi;
        case ReMoData::Trousers:
        case ReMoData::Skirts:
            return &MoXingView::moveKuzi;
        case ReMoData::SingleItem:
            return &MoXingView::moveDangPin;
        default:
            return &MoXingView::moveShangYi;
    }
}

tv::ImageView* MoXingView::addClothes(ReMoData::Clothes slot, const std::string& url) {
    ReMoData* record = getData();
    ClothesMap* garments = clothesMap();
    tv::Layout* body = getBody();
    if (!record || !garments || !body) return nullptr;
    // Each slot has one image. The reference points into the map, so the image made below is
    // stored at once, and a second garment in the slot reuses it, with its parent and placement,
    // and only loads another picture.
    tv::RefPtr<tv::ImageView>& garment = (*garments)[slot];
    if (!garment) {
        garment = tv::ImageView::create();
        const tv::Size whole = rootWidget() ? rootWidget()->contentSize() : tv::Size();
        garment->setPosition(whole.width / 2, whole.height / 2);
    }
    loadImage(garment.get(), url, fitOf(slot));
    garment->setVisible(true);
    if (!garment->parent()) body->addChild(garment.get());
    // An entry is made only when the slot has none, so an existing placement survives a change of
    // garment and only the address is replaced. For a picture on disk the fit has already run by
    // now, and the new entry records the result.
    if (!record->getClothes(slot)) {
        auto* entry = new ReMoPartData();
        entry->point = slot;
        entry->left = garment->position().x;
        entry->top = garment->position().y;
        entry->rotationAngle = garment->rotation();
        entry->zoom = garment->scale() * 100;
        record->addClothes(slot, entry);
    }
    record->getClothes(slot)->value = url;
    return garment.get();
}

tv::ImageView* MoXingView::getClothes(ReMoData::Clothes slot) const {
    const ClothesMap* garments = getClothesMap();
    if (!garments) return nullptr;
    const auto found = garments->find(slot);
    return found == garments->end() ? nullptr : found->second.get();
}

void MoXingView::removeClothes(ReMoData::Clothes slot) {
    if (ReMoData* record = getData()) record->removeClothes(slot);
    ClothesMap* garments = clothesMap();
    if (!garments) return;
    const auto found = garments->find(slot);
    if (found == garments->end()) return;
    // The map's reference keeps the image alive while it is removed, so the erase has to come
    // after.
    if (tv::ImageView* garment = found->second.get()) removeImage(garment);
    garments->erase(found);
}

void MoXingView::removeAllClothes() {
    if (ReMoData* record = getData()) record->removeAllClothes();
    ClothesMap* garments = clothesMap();
    if (!garments) return;
    for (auto& [slot, garment] : *garments)
        if (garment) removeImage(garment.get());
    garments->clear();
}

void MoXingView::moveShangYi(tv::ImageView* image, const tv::Size& size) {
    GarmentSlots::fit(image, size, ReMoData::Top);
}

void MoXingView::moveKuzi(tv::ImageView* image, const tv::Size& size) {
    GarmentSlots::fit(image, size, ReMoData::Trousers);
}

void MoXingView::moveXieZi(tv::ImageView* image, const tv::Size& size) {
    GarmentSlots::fit(image, size, ReMoData::Shoes);
}

void MoXingView::moveDangPin(tv::ImageView* image, const tv::Size& size) {
    GarmentSlots::fit(image, size, ReMoData::SingleItem);
}

void MoXingView::setSex(int sex) {
    if (sex == m_sex) return;
    // The switch comes before getData, which picks or makes the record by m_sex. Setting the sex
    // already shown returns above, so it does not put stored placements back over the present
    // ones.
    SetRemoSexVisable(sex);
    setData(getData());
}

void MoXingView::setData(ReMoData* data) {
    if (!data) return;
    for (const ReMoData::Part part : {ReMoData::LeftArm, ReMoData::RightArm}) {
        tv::ImageView* image = getPart(part);
        const ReMoPartData* entry = data->getPart(part);
        if (!image || !entry) continue;
        image->setScale(entry->zoom / 100);
        image->setPosition(entry->left, entry->top);
        image->setRotation(entry->rotationAngle);
    }
    // Garments not yet on the body are added in this order, the top last.
    for (const ReMoData::Clothes slot : {ReMoData::Trousers, ReMoData::Skirts, ReMoData::Top}) {
        const ReMoPartData* entry = data->getClothes(slot);
        if (!entry) continue;
        // Copied first: putting the garment on rewrites the record's entry.
        const ReMoPartData placed = *entry;
        tv::ImageView* garment = addClothes(slot, placed.value);
        if (!garment) continue;
        // Applied after addClothes, since the fit of a picture on disk runs inside it and would
        // otherwise follow the stored placement.
        garment->setScale(placed.zoom / 100);
        garment->setPosition(placed.left, placed.top);
        garment->setRotation(placed.rotationAngle);
    }
}

// --- touch editing

void MoXingView::setEdit(bool on) {
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    if (!on) {
        if (!m_touchListener) return;
        dispatcher->removeEventListener(m_touchListener);
        m_touchListener->release();
        m_touchListener = nullptr;
        return;
    }
    if (m_touchListener) return;
    if (rootWidget()) rootWidget()->setTouchEnabled(false);
    m_touchListener = tv::EventListenerTouchAllAtOnce::create();
    m_touchListener->retain();
    m_touchListener->onTouchesBegan = [this](const auto& touches, tv::Event* event) {
        onAllTouchBegin(touches, event);
    };
    m_touchListener->onTouchesMoved = [this](const auto& touches, tv::Event* event) {
        onAllTouchMove(touches, event);
    };
    m_touchListener->onTouchesEnded = [this](const auto& touches, tv::Event* event) {
        onAllTouchEnded(touches, event);
    };
    m_touchListener->onTouchesCancelled = [this](const auto& touches, tv::Event* event) {
        onAllTouchCancelled(touches, event);
    };
    dispatcher->addEventListenerWithFixedPriority(m_touchListener, kEditPriority);
}

// A chosen garment comes first, then the first one worn in kTargetOrder, then the limb picked by
// touch. With shoes chosen but not worn and trousers worn, the fingers move the trousers. A limb
// is reached only when none of those slots is worn, and null means there is nothing to edit.
tv::Node* MoXingView::getSelectTarget() const {
    if (m_selectClothes != 0) {
        if (tv::ImageView* chosen = getClothes(static_cast<ReMoData::Clothes>(m_selectClothes)))
            return chosen;
    }
    for (const ReMoData::Clothes slot : kTargetOrder) {
        if (slot == m_selectClothes) continue;
        if (tv::ImageView* garment = getClothes(slot)) return garment;
    }
    return m_selectPart;
}

void MoXingView::takeBaseline(const tv::Node* target) {
    if (!target) return;
    m_targetStartPos = target->position();
    m_targetStartScale = target->scale();
    m_targetStartRotation = target->rotation();
}

void MoXingView::onAllTouchBegin(const std::vector<tv::Touch*>& touches, tv::Event*) {
    if (!isRunning()) return;
    for (tv::Touch* touch : touches) m_touches[touch->id()] = touch;
    // Only the first finger starts a gesture; a second one joins it and keeps the baseline. A
    // distance of -1 and a zero reference vector mark the pinch values as not yet measured.
    if (m_touches.size() != 1) return;
    m_lastTouchPos = m_touches.begin()->second->location();
    m_pinchStartDist = -1;
    m_rotateRef = tv::Vec2();
    takeBaseline(getSelectTarget());
    if (!getPartMap() || m_selectClothes != 0) return;
    selectLimb();
    // Taken again because selectLimb may have changed the target, and the old baseline would make
    // the new limb jump. selectLimb reads m_lastTouchPos, which is why that is set above.
    takeBaseline(getSelectTarget());
}

// A finger that hits no limb keeps the limb picked before.
void MoXingView::selectLimb() {
    for (const ReMoData::Part part : kLimbs) {
        tv::ImageView* limb = getPart(part);
        if (!limb) continue;
        const tv::Size size = limb->contentSize();
        const tv::Rect box(0, 0, size.width, size.height);
        // The finger is converted into the limb's own space, so the plain box also holds for a
        // turned or scaled limb. Where limbs overlap, the first in kLimbs wins, so legs go before
        // arms.
        if (box.containsPoint(limb->convertToNodeSpace(m_lastTouchPos))) {
            m_selectPart = limb;
            return;
        }
    }
}

void MoXingView::onAllTouchEnded(const std::vector<tv::Touch*>& touches, tv::Event*) {
    for (tv::Touch* touch : touches) m_touches.erase(touch->id());
    // A new gesture starts from scratch once every finger has gone.
    if (m_touches.empty()) {
        m_lastTouchCount = 0;
        m_pinchStartDist = -1;
        m_rotateRef = tv::Vec2();
    }
}

void MoXingView::onAllTouchCancelled(const std::vector<tv::Touch*>& touches, tv::Event* event) {
    onAllTouchEnded(touches, event);
}

void MoXingView::onAllTouchMove(const std::vector<tv::Touch*>&, tv::Event*) {
    // The finger positions are read from the touches held in m_touches, not from the event's list,
    // so the moves skipped by the gate are caught up by the next one let through. Three or more
    // fingers change nothing.
    if (!m_touchGate || !isRunning()) return;
    m_touchGate = false;
    tv::Node* target = getSelectTarget();
    if (!target) return;
    const bool body = isBody(target);
    if (m_touches.size() == 1) {
        dragStep(target, body, *m_touches.begin()->second);
    } else if (m_touches.size() == 2) {
        pinchStep(target, body);
    }
}

void MoXingView::dragStep(tv::Node* target, bool body, const tv::Touch& finger) {
    if (m_lastTouchCount == 2) {
        // The second finger has just gone: the drag starts again from here.
        m_lastTouchPos = finger.location();
        m_lastTouchCount = 1;
        takeBaseline(target);
        m_pinchStartDist = -1;
        m_rotateRef = tv::Vec2();
        return;
    }
    const tv::Vec2 point = finger.location();
    // A step under 3 leaves m_lastTouchPos alone, so slow movement adds up: 2 and then 2 more in
    // the same direction is measured as 4 and moves the garment. Limbs are not dragged, only
    // turned by two fingers.
    const float step = point.distance(m_lastTouchPos);
    if (!body && step >= kShortestStep && step < kLongestStep) {
        // The garment follows the finger in its own panel's units.
        const tv::Node* panel = target->parent();
        // Subtracting two converted points cancels the panel's origin and leaves its scale: on a
        // body stretched 1.125 times in height, with no other scaling, a finger moving up 9 moves
        // the garment 8 units.
        const tv::Vec2 delta =
            panel ? panel->convertToNodeSpace(point) - panel->convertToNodeSpace(m_lastTouchPos)
                  : point - m_lastTouchPos;
        const tv::Size size(target->contentSize().width * target->scale(),
                            target->contentSize().height * target->scale());
        target->setPosition(ModelGesture::keepVisible(m_targetStartPos + delta, size, editArea()));
        m_lastTouchPos = point;
        m_targetStartPos = target->position();
    }
    // The baseline follows the target during a drag, so a second finger joining later scales and
    // turns from the present values.
    m_targetStartScale = target->scale();
    m_pinchStartDist = -1;
    m_rotateRef = tv::Vec2();
    m_targetStartRotation = target->rotation();
}

void MoXingView::pinchStep(tv::Node* target, bool body) {
    // The first move with two fingers only records that a pinch has begun; scaling and turning
    // start with the next one.
    if (m_lastTouchCount <= 1) {
        m_lastTouchCount = 2;
        return;
    }
    const tv::Touch& a = *m_touches.begin()->second;
    const tv::Touch& b = *std::next(m_touches.begin())->second;
    if (m_pinchStartDist <= 0)
        m_pinchStartDist = a.previousLocation().distance(b.previousLocation());
    const float distance = a.location().distance(b.location());
    // Fingers that started on one point give no scale until they have parted.
    if (!body && m_pinchStartDist > 0) {
        // The relative change is added to the start scale, not multiplied: fingers going from 100
        // to 150 apart add 0.5, so a start scale of 1.2 becomes 1.7 before the limit.
        const float scale = (distance - m_pinchStartDist) / m_pinchStartDist + m_targetStartScale;
        target->setScale(ModelGesture::limitScale(scale, target->contentSize(), editArea()));
    }
    const tv::Vec2 u = ModelGesture::fingerVector(a.location(), b.location());
    if (m_rotateRef == tv::Vec2())
        m_rotateRef = ModelGesture::fingerVector(a.previousLocation(), b.previousLocation());
    // The target turns half as far as the fingers, measured from the fixed reference and not step
    // by step: a start rotation of 10 and a measured turn of 30 give 25. A limb's result also
    // passes through limbRotation for its part.
    float rotation = m_targetStartRotation + ModelGesture::turnDegrees(m_rotateRef, u) * 0.5f;
    if (body) rotation = ModelGesture::limbRotation(partOf(target), rotation);
    target->setRotation(rotation);
}

ModelGesture::Area MoXingView::editArea() const {
    ModelGesture::Area area;
    area.scale = scale();
    area.model = contentSize();
    // A model without a parent is measured against its own size.
    area.parent = parent() ? parent()->contentSize() : contentSize();
    area.marginLeft = m_dragMarginLeft;
    area.marginRight = m_dragMarginRight;
    return area;
}

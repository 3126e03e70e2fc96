/*
 * Runs the head editor around one list of six picture numbers, indexed by piece. Entering builds
 * the tabs, the grid and the preview, fills the list with ones, and then asks the server for the
 * stored model, whose answer overwrites the list. A tap on a thumbnail changes the entry of the
 * selected tab and redraws that preview picture. Saving copies the list into the user's record,
 * sends each part on its own, and reports one result once all the answers are counted.
 */
#include "wardrobe/MyEVersion.h"

#include <string>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/StoreKeys.h"
#include "app/TabBarCtrl.h"
#include "app/TipsManager.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextureCache.h"
#include "protocol/MyRenMoHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ReMoData.h"
#include "protocol/ReMoPartData.h"

namespace {

// Ties together what belongs to one head piece: its tab, its preview picture, the model part it is
// stored as, and the numbers offered to each sex.
struct Piece {
    const char* tab;
    const char* preview;
    ReMoData::Part part;
    MyEVersion::Range boy;
    MyEVersion::Range girl;
};

// The position in this table is also the tab index, the slot in the choice list and the folder
// number in picture paths, so reordering rows would show and save the wrong pieces. Ranges are
// count, then first number: {37, 29} offers 29 to 65.
constexpr std::array<Piece, MyEVersion::kPieces> kPieceTable = {{
    {"Panel_touxiang/Image_faxing",
     "Panel_touxiang/Image_toufa",
     ReMoData::Hair,
     {28, 1},
     {37, 29}},
    {"Panel_touxiang/Image_lianxing",
     "Panel_touxiang/Image_lian",
     ReMoData::FaceShape,
     {11, 1},
     {11, 1}},
    {"Panel_touxiang/Image_yanjing", "Panel_touxiang/Image_yan", ReMoData::Eyes, {10, 1}, {20, 11}},
    {"Panel_touxiang/Image_meimao",
     "Panel_touxiang/Image_mei",
     ReMoData::Eyebrows,
     {29, 1},
     {29, 1}},
    {"Panel_touxiang/Image_bizi", "Panel_touxiang/Image_bi", ReMoData::Nose, {18, 1}, {18, 1}},
    {"Panel_touxiang/Image_zuiba", "Panel_touxiang/Image_zui", ReMoData::Mouth, {11, 1}, {32, 12}},
}};

constexpr int kGirl = 2;
constexpr int kColumns = 3;
constexpr float kThumbWidth = 225;
constexpr float kThumbHeight = 150;
constexpr float kColumnStep = 235;
constexpr float kRowStep = 160;
constexpr float kMargin = 10;

// For example, folder "eVersion/", piece 2 and number 11 give "eVersion/2/11.png".
std::string picture(const char* folder, int piece, int number) {
    return std::string(folder) + std::to_string(piece) + "/" + std::to_string(number) + ".png";
}

DataCenter* user() { return DataCenter::getInstance(); }

}  // namespace

MyEVersion::MyEVersion(int viewId) : ViewBase(viewId) {}

MyEVersion::~MyEVersion() = default;

MyEVersion::Range MyEVersion::range(int piece, int sex) {
    // An unknown piece offers nothing, which leaves the grid empty.
    if (piece < 0 || piece >= kPieces) return {0, 1};
    const Piece& entry = kPieceTable[static_cast<size_t>(piece)];
    return sex == kGirl ? entry.girl : entry.boy;
}

tv::ImageView* MyEVersion::preview(int piece) const {
    return piece >= 0 && piece < static_cast<int>(m_heads.size())
               ? m_heads[static_cast<size_t>(piece)]
               : nullptr;
}

// A piece outside the list answers 0 rather than reading past its end.
int MyEVersion::choice(int piece) const {
    const tv::ValueVector& choices = valueList();
    return piece >= 0 && piece < static_cast<int>(choices.size())
               ? choices[static_cast<size_t>(piece)].asInt()
               : 0;
}

// --- entering and leaving

void MyEVersion::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kTagBack, [this] { onBackKey(); });
    bindClick("Panel_daohang/Label_shaixuan", kTagSave, [this] { saveToServer(); });
    m_tabBar = std::make_unique<TabBarCtrl>();
    std::vector<tv::Widget*> tabs;
    for (const Piece& piece : kPieceTable) tabs.push_back(find(piece.tab));
    m_tabBar->setItems(tabs);
    m_tabBar->setSelectedIndex(0);
    m_tabBar->setSkins("tab_normal.png", "tab_over.png");
    // Attached after the first tab is selected; the grid's first filling comes from the explicit
    // updateShow further down.
    m_tabBar->m_onChange = [this](TabBarCtrl*) { updateShow(); };
    m_grid = find<tv::ScrollView>("ScrollView_faxing");
    if (m_grid) {
        m_grid->setDirection(tv::ScrollDirection::Vertical);
        m_grid->setVisible(true);
        m_grid->removeAllChildren();
    }
    m_heads.clear();
    for (const Piece& piece : kPieceTable) {
        auto* image = find<tv::ImageView>(piece.preview);
        if (!image) continue;
        image->setAdaptSizeToContent(false);
        // The list is empty only until the first picture is stored, so that one gets the taller
        // 720 by 800 frame and the rest 720 by 580.
        image->setContentSize(m_heads.empty() ? tv::Size(720, 800) : tv::Size(720, 580));
        m_heads.push_back(image);
    }
    // The preview stacks six large stretched pictures that change only on a choice.
    if (!m_heads.empty() && m_heads.front()->parent())
        m_heads.front()->parent()->setPictureCached(true);
    // The list must hold all six entries before anything is drawn or tapped, because onPartClick
    // and onRenmoInitBack write into it by index without checking its size.
    setValueList(tv::ValueVector(kPieces, tv::Value(1)));
    updateShow();
    updateLianXing();
    // Both listeners are registered before the query goes out, so its answer finds them in place.
    // This one is kept in a member because onExit removes it through that pointer.
    m_initListener = EventCenter::getInstance()->listen(
        MyRenMoHandler::kRenMoInitResult, [this](ReMoData* const&) { onRenmoInitBack(); });
    listen(MyRenMoHandler::kRenMoSaveRes, [this](const int& code) { onSaveResult(code); });
    NetHttp::getInstance()->queryRenmoInit(user()->m_userId);
}

void MyEVersion::onExit() {
    // The callback captures this view, so it must not outlive the view's time on screen.
    if (m_initListener) EventCenter::getInstance()->removeListener(m_initListener);
    m_initListener = nullptr;
    stopListening();
    ViewBase::onExit();
}

void MyEVersion::onBackKey() { ViewBase::onBackKey(); }

// --- the grid and the preview

void MyEVersion::updateShow() {
    if (!m_grid || !m_tabBar) return;
    m_grid->removeAllChildren();
    const int piece = m_tabBar->getSelectedIndex();
    const Range offered = range(piece, user()->m_remoSex);
    for (int k = 0; k < offered.count; ++k) {
        // The tag and the tap carry the picture number, not the grid position: the first hair
        // thumbnail for a girl is 29.
        const int number = offered.first + k;
        tv::ImageView* thumb = tv::ImageView::create();
        thumb->setTag(number);
        thumb->setAdaptSizeToContent(false);
        thumb->setContentSize(tv::Size(kThumbWidth, kThumbHeight));
        thumb->loadTexture(picture("eVerYulan/", piece, number));
        tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
        // Thumbnails run left to right, three to a row: k = 4 lands in column 1 of row 1, at left
        // 245 and top 170.
        place.setMargin(tv::Margin(static_cast<float>(k % kColumns) * kColumnStep + kMargin,
                                   static_cast<float>(k / kColumns) * kRowStep + kMargin, 0, 0));
        thumb->setLayoutParameter(place);
        onTap(thumb, [this, number] { onPartClick(number); });
        m_grid->addChild(thumb);
    }
    // Rounds up so a partly filled last row counts: 37 pictures need 13 rows, 2080 high. The
    // scrolled area never gets smaller than the grid itself.
    const int rows = (offered.count + kColumns - 1) / kColumns;
    const float height = static_cast<float>(rows) * kRowStep;
    const tv::Size gridSize = m_grid->contentSize();
    m_grid->setInnerContainerSize(height > gridSize.height ? tv::Size(gridSize.width, height)
                                                           : gridSize);
}

void MyEVersion::onPartClick(int number) {
    tv::TextureCache::getInstance()->removeUnused();
    const int piece = m_tabBar ? m_tabBar->getSelectedIndex() : -1;
    if (piece < 0 || piece >= kPieces) return;
    tv::ValueVector choices = valueList();
    choices[static_cast<size_t>(piece)] = tv::Value(number);
    setValueList(choices);
    showChoice(piece);
}

// A number the app has no picture for keeps the piece shown.
void MyEVersion::showChoice(int piece) {
    // Looking the file up first matters because stored numbers come from the server and may have
    // no picture here.
    tv::ImageView* image = preview(piece);
    const std::string name = picture("eVersion/", piece, choice(piece));
    if (image && !tv::FileUtils::getInstance()->fullPathForFilename(name).empty())
        image->loadTexture(name);
}

void MyEVersion::updateLianXing() {
    for (int piece = 0; piece < kPieces; ++piece) showChoice(piece);
}

void MyEVersion::onRenmoInitBack() {
    const DataCenter* store = user();
    const ReMoData* record =
        store->m_remoSex == kGirl ? store->getGirlRemoData() : store->getBoyRemoData();
    // Without a record for the current sex, the choices and the preview stay as they were.
    if (!record) return;
    tv::ValueVector choices = valueList();
    for (int piece = 0; piece < kPieces; ++piece) {
        const ReMoPartData* part = record->getPart(kPieceTable[static_cast<size_t>(piece)].part);
        // The stored value is text, so it is parsed through a Value. A part the record lacks keeps
        // its present choice.
        if (part) choices[static_cast<size_t>(piece)] = tv::Value(tv::Value(part->value).asInt());
    }
    setValueList(choices);
    updateLianXing();
    // The answer may have changed the model's sex, and with it the pieces offered.
    updateShow();
}

// --- saving

void MyEVersion::saveToServer() {
    int sent = 0;
    DataCenter* store = user();
    if (ReMoData* record = store->getRemoData()) {
        for (int piece = 0; piece < kPieces; ++piece) {
            ReMoPartData* part = record->getPart(kPieceTable[static_cast<size_t>(piece)].part);
            if (!part) continue;
            ++sent;
            part->value = std::to_string(choice(piece));
            // The part counts the sex from 0, the user state from 1: a girl, 2, is sent as 1.
            part->modelSex = store->m_remoSex - 1;
            NetHttp::getInstance()->saveRenmo(part);
        }
    }
    // Only parts found in the record were sent, so the total is known just now. A total of 0
    // leaves the tally idle.
    m_saves.start(sent);
    store->m_headChoices = valueList();
    // Nothing was sent, so nothing was saved.
    if (sent < 1) TipsManager::getInstance()->showMessageBox(kNoModel, kMessageSeconds);
}

void MyEVersion::onSaveResult(int code) {
    const ModelSaveTally::Outcome outcome = m_saves.answer(code);
    // Up to six answers arrive for one save; returning here until the last one keeps it to a
    // single message.
    if (outcome == ModelSaveTally::Outcome::Pending) return;
    if (outcome == ModelSaveTally::Outcome::Failed) {
        TipsManager::getInstance()->showMessageBox(kSaveFailed, kMessageSeconds);
        return;
    }
    // The flag that a model has been set is stored only when every part was accepted.
    tv::KeyValueStore::getInstance()->setBool(StoreKeys::kHasSetRemo, true);
    TipsManager::getInstance()->showMessageBox(kSaved, kMessageSeconds);
}

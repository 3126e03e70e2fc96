/*
 * Collects body measurements beside a model view and sends them to the server part by part. On
 * entry the screen registers itself as the waiter for the model data and asks for it; when that
 * arrives, operator() fills in the sex and the form. The next button validates the form, writes
 * the values into the shared model record and sends one request for each part. The answers are
 * tallied, and success stores the numbers locally and switches to the summary. One table drives
 * all of these loops, so the form, record, summary and local store stay in step.
 */
#include "wardrobe/ShiyijiangView.h"

#include <algorithm>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/StoreKeys.h"
#include "app/TextFieldEx.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/MyRenMoHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ReMoData.h"
#include "protocol/ReMoPartData.h"

namespace {

// One row ties together the places a measurement appears: form field, summary label, model part
// and local store key.
struct Measurement {
    const char* field;    // below the form
    const char* summary;  // below the summary
    ReMoData::Part part;
    const char* unit;  // shown after the value in the summary
    const char* storeKey;
};

// The row index is also the index into m_inputs and the argument of field(), so a new row needs
// kMeasurements raised with it.
constexpr std::array<Measurement, ShiyijiangView::kMeasurements> kFields = {{
    {"Image_shengao/TextField_1", "Label_shenggao", ReMoData::BodyHeight, "cm",
     StoreKeys::kRemoHeight},
    {"Image_tizhong/TextField_1", "Label_tizhongshu", ReMoData::Weight, "kg",
     StoreKeys::kRemoWeight},
    {"Image_xiongwei/TextField_1", "Label_xiongweishu", ReMoData::Bust, "", StoreKeys::kRemoBust},
    {"Image_yaowei/TextField_1", "Label_yaoweishu", ReMoData::Waist, "", StoreKeys::kRemoWaist},
    {"Image_tunwei/TextField_1", "Label_tunweishu", ReMoData::Hip, "", StoreKeys::kRemoHip},
}};

constexpr const char* kMale = "Button_nan";
constexpr const char* kFemale = "Button_nv";
constexpr const char* kSexCaption = "Label_sex";
constexpr tv::Color3B kAccent{175, 100, 204};
constexpr tv::Color3B kWhite{255, 255, 255};
constexpr float kMessageSeconds = 1;

DataCenter* user() { return DataCenter::getInstance(); }

// Accepts one to three digits that are not all zero: "170" and "045" pass, while "", "000", "1.5"
// and "1700" fail. The length limit also keeps the later std::stoi within the range of int.
bool isMeasurement(const std::string& text) {
    return !text.empty() && text.size() <= ShiyijiangView::kFieldLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           text.find_first_not_of('0') != std::string::npos;
}

}  // namespace

ShiyijiangView::ShiyijiangView(int viewId) : ViewBase(viewId) {}

ShiyijiangView::~ShiyijiangView() {
    // Cleared only while it still points here, so a screen that has registered since keeps its
    // place.
    if (pparentview == this) pparentview = nullptr;
}

tv::TextField* ShiyijiangView::field(int index) const {
    // Null until onEnter() has found the form, and for an index outside 0 to 4; callers test for
    // it.
    if (!m_form || index < 0 || index >= kMeasurements) return nullptr;
    return findOptional<tv::TextField>(m_form, kFields[static_cast<size_t>(index)].field);
}

// --- entering and leaving

void ShiyijiangView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    auto* model = new MoXingView(0);
    // autorelease() gives up the reference that came with new, while m_moxing holds its own, so
    // the model view stays alive until onExit() lets go.
    model->autorelease();
    m_moxing = model;
    m_moxing->m_heightScale = 3;
    // Set before the query, so that the answer finds this screen waiting even if it comes at once.
    pparentview = this;
    m_moxing->queryInit(user()->m_userId);
    if (tv::Widget* panel = find("Panel_renmo")) panel->addChild(m_moxing.get());
    onTap(find(kFemale), [this] { onSelectSex(MoXingView::kGirl); });
    onTap(find(kMale), [this] { onSelectSex(MoXingView::kBoy); });
    showSexButton(find(kFemale), true);
    showSexButton(find(kMale), false);
    // Must be found before bindFields(), which looks up the text fields inside it.
    m_form = find("Panel_main4");
    m_summary = find("Panel_shuzhi");
    bindFields();
    onTap(find("Button_xiayibu"), [this] { next(); });
    m_popup = find("Panel_tanchukuang");
    if (m_popup) m_popup->setVisible(false);
    listen(MyRenMoHandler::kRenMoSaveRes, [this](const int& code) { onSaveResult(code); });
}

void ShiyijiangView::onExit() {
    if (m_moxing) {
        // The model view's events are removed while the pointer is still held; the reference is
        // dropped last because that may destroy the view.
        m_moxing->delEvt();
        m_moxing->removeFromParent();
        m_moxing = nullptr;
    }
    if (pparentview == this) pparentview = nullptr;
    stopListening();
    ViewBase::onExit();
}

void ShiyijiangView::bindFields() {
    for (size_t i = 0; i < kFields.size(); ++i) {
        auto* original = find<tv::TextField>(m_form, kFields[i].field);
        // The layout's plain text field is exchanged for the extended one that InputCtrl works
        // with. A row whose field is missing is skipped and its m_inputs entry stays as it was,
        // which is why saveMeasurements() tests the entry before using it.
        TextFieldEx* typed = replaceTextField(original, 0, 0, 0.5f);
        if (!typed) continue;
        m_inputs[i] =
            InputCtrl::create(typed, nullptr, nullptr, "UnActive.png", "Active.png", "Error.png");
        if (!m_inputs[i]) continue;
        m_inputs[i]->m_inputType = InputCtrl::kKeyboardNumeric;
        typed->setMaxLengthEnabled(true);
        typed->setMaxLength(kFieldLength);
    }
}

// --- the model data

void ShiyijiangView::operator()() {
    onSelectSex(user()->m_remoSex);
    initStep2();
    initStep3();
}

void ShiyijiangView::showSexButton(tv::Widget* widget, bool selected) {
    auto* button = dynamic_cast<tv::Button*>(widget);
    if (!button) return;
    const char* picture = selected ? kSelected : kNormal;
    button->loadTextureNormal(picture);
    button->loadTexturePressed(picture);
    button->setTitleColor(selected ? kWhite : kAccent);
}

void ShiyijiangView::onSelectSex(int sex) {
    // Any value other than kGirl counts as kBoy. The settled value is written back to the user
    // data, where saveMeasurements() reads it.
    const int shown = sex == MoXingView::kGirl ? MoXingView::kGirl : MoXingView::kBoy;
    showSexButton(find(kFemale), shown == MoXingView::kGirl);
    showSexButton(find(kMale), shown == MoXingView::kBoy);
    if (m_moxing) m_moxing->SetRemoSexVisable(shown);
    user()->m_remoSex = shown;
}

void ShiyijiangView::initStep2() {
    const ReMoData* record = user()->getRemoData();
    for (int i = 0; i < kMeasurements; ++i) {
        tv::TextField* typed = field(i);
        if (!typed) continue;
        // Cleared first, so a measurement without a stored part shows an empty field instead of
        // the layout's sample text.
        typed->setString("");
        typed->setPlaceholder("");
        const ReMoPartData* part =
            record ? record->getPart(kFields[static_cast<size_t>(i)].part) : nullptr;
        if (part) typed->setString(part->value);
    }
}

void ShiyijiangView::initStep3() {
    for (const Measurement& measurement : kFields)
        if (m_summary) setText(m_summary, measurement.summary, "");
}

// --- steps

void ShiyijiangView::step1() {
    // m_step runs 0, 1, 2 for sex choice, form and summary; next() treats 0 and 1 alike and tests
    // only for 2.
    m_step = 0;
    if (m_form) m_form->setVisible(false);
    if (m_summary) m_summary->setVisible(false);
}

void ShiyijiangView::step2() {
    m_step = 1;
    if (m_summary) m_summary->setVisible(false);
    if (m_form) m_form->setVisible(true);
    hideSexChoice();
}

void ShiyijiangView::hideSexChoice() {
    for (const char* sex : {kFemale, kMale})
        if (tv::Widget* button = find(sex)) button->setVisible(false);
    if (tv::Widget* caption = findOptional(rootWidget(), kSexCaption)) caption->setVisible(false);
}

void ShiyijiangView::step3() {
    m_step = 2;
    if (m_summary) m_summary->setVisible(true);
    if (m_form) m_form->setVisible(false);
    hideSexChoice();
    // The summary is copied from the form fields, with the unit appended: "170" becomes "170cm",
    // and a bust of "88" stays "88" because its unit is empty.
    for (int i = 0; i < kMeasurements; ++i) {
        const Measurement& measurement = kFields[static_cast<size_t>(i)];
        const tv::TextField* typed = field(i);
        if (m_summary && typed)
            setText(m_summary, measurement.summary, typed->getString() + measurement.unit);
    }
}

void ShiyijiangView::next() {
    // From the summary the button moves on to another view; before that it saves, and the step
    // changes only when the save has succeeded.
    if (m_step == 2) {
        ViewManger::getInstance()->showView(ViewId::MyEVersion);
        return;
    }
    saveMeasurements();
}

// --- saving

// What was typed is kept as parts of the stored model; the summary follows the server's answer.
void ShiyijiangView::saveMeasurements() {
    TipsManager* tips = TipsManager::getInstance();
    // Entries are gathered and validated before the record is touched, so a bad value in the last
    // field leaves the earlier ones unsaved too.
    std::vector<std::pair<ReMoData::Part, std::string>> typed;
    for (int i = 0; i < kMeasurements; ++i) {
        const tv::TextField* input = field(i);
        const std::string text = input ? input->getString() : "";
        // A blank field is no error: its stored part stays unchanged and no request is sent for
        // it.
        if (text.empty()) continue;
        if (!isMeasurement(text)) {
            if (m_inputs[static_cast<size_t>(i)]) m_inputs[static_cast<size_t>(i)]->onError();
            tips->showFloatMsg(kNotNumber);
            return;
        }
        typed.emplace_back(kFields[static_cast<size_t>(i)].part, text);
    }
    if (typed.empty()) {
        tips->showFloatMsg(kNothingTyped);
        return;
    }
    ReMoData* record = user()->getRemoData();
    // Without a record in the user data, the one held by the model view is used.
    if (!record && m_moxing) record = m_moxing->getData();
    if (!record) {
        tips->showMessageBox(kSaveFailed, kMessageSeconds);
        return;
    }
    std::vector<ReMoPartData*> parts;
    for (const auto& [id, text] : typed) {
        ReMoPartData* part = record->getPart(id);
        // A measurement entered for the first time has no part yet, so one is created and added to
        // the record; the list below only borrows the pointers.
        if (!part) {
            part = new ReMoPartData();
            part->point = id;
            record->addPart(id, part);
        }
        part->value = text;
        // The part's sex is one lower than the user's value, so an m_remoSex of 2 is stored as 1.
        part->modelSex = user()->m_remoSex - 1;
        parts.push_back(part);
    }
    // The tally learns the number of expected answers before the first request goes out: height
    // and weight alone make 2.
    m_saves.start(static_cast<int>(parts.size()));
    SendBodyInfo(parts);
}

void ShiyijiangView::SendBodyInfo(const std::vector<ReMoPartData*>& parts) {
    for (const ReMoPartData* part : parts) NetHttp::getInstance()->saveRenmo(part);
}

void ShiyijiangView::SendBodyInfonew(const std::string& json) {
    NetHttp::getInstance()->saveRemoBody(json);
}

void ShiyijiangView::onSaveResult(int code) {
    // Runs for each answer; while the tally reports Pending, nothing is shown or stored.
    const ModelSaveTally::Outcome outcome = m_saves.answer(code);
    if (outcome == ModelSaveTally::Outcome::Pending) return;
    TipsManager* tips = TipsManager::getInstance();
    if (outcome == ModelSaveTally::Outcome::Failed) {
        tips->showMessageBox(kSaveFailed, kMessageSeconds);
        return;
    }
    tv::KeyValueStore* store = tv::KeyValueStore::getInstance();
    for (int i = 0; i < kMeasurements; ++i) {
        const tv::TextField* input = field(i);
        // The fields are read afresh and may have been edited while the answers were under way, so
        // they are validated again. This also keeps blank text away from std::stoi, which throws
        // on it; "045" is stored as 45.
        if (input && isMeasurement(input->getString()))
            store->setInteger(kFields[static_cast<size_t>(i)].storeKey,
                              std::stoi(input->getString()));
    }
    tips->showFloatMsg(kSaved);
    step3();
}

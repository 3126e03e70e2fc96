/*
 * Takes an applicant through three steps: name, identity number and photos, then a check of the
 * mobile number by code, then pay password and bank card. submit() acts according to m_currStep:
 * the first step is checked on the spot, the second waits for the server, and the third sends the
 * application record shared through DataCenter. Photos go their own way, from a chosen slot
 * through camera or album to a pending store that a short timer shows and uploads. The answers at
 * the end of the file move the steps on or report a failure.
 */
#include "business/SubmitRenzhenView.h"

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/FieldControl.h"
#include "business/ResidentId.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextureCache.h"
#include "protocol/CommonHandler.h"
#include "protocol/MySettingHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"
#include "protocol/ShopHandler.h"

namespace {

// The same values as in SubAccountSteps; a new colour has to be set in both places to keep the
// wizards alike.
constexpr tv::Color3B kCurrentCaption{175, 100, 204};
constexpr tv::Color3B kOtherCaption{166, 166, 166};

// Indexed by step number. The names do not follow that order: Panel_anquan1_2 is step 1 and
// Panel_anquan1 is step 2.
constexpr const char* kStepPanels[SubmitRenzhenView::kSteps] = {"Panel_ziliao", "Panel_anquan1_2",
                                                                "Panel_anquan1"};
constexpr const char* kPayPasswordRow = "Panel_anquan1/Panel_zhifumima";
constexpr const char* kBankCardRow = "Panel_anquan1/Panel_yinhangka";

DataCenter* user() { return DataCenter::getInstance(); }
NetHttp* net() { return NetHttp::getInstance(); }
TipsManager* tips() { return TipsManager::getInstance(); }

}  // namespace

SubmitRenzhenView::SubmitRenzhenView(int viewId) : ViewBase(viewId) {}

// --- entering and leaving

void SubmitRenzhenView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // A pay password lives from its panel to the application sent in this visit, never longer.
    user()->m_shenQingDaren.password.clear();
    bindProfileStep();
    // The panels and the next button are looked up before updateCurrStep(), because showStep()
    // works on these members and skips those still null.
    for (int i = 0; i < kSteps; ++i) m_steps[i] = find(kStepPanels[i]);
    m_nextButton = find<tv::Button>("Button_xiayibu");
    updateCurrStep();
    bindSecurityStep();
    bindPhotoSource();
    bindPayRows();
    bindPopups();
    addEvt();
}

void SubmitRenzhenView::onExit() {
    // The upload timer and the countdown both call back into this view, so they end before it is
    // left.
    unschedule(kUploadTimer);
    m_countdown.stop();
    ViewBase::onExit();
}

void SubmitRenzhenView::bindProfileStep() {
    bindBack();
    bindClick("Panel_ziliao/Label_biaozhun", kTagRules,
              [] { ViewManger::getInstance()->showPanel(ViewId::UploadPhotoDescView); });
    m_idCardPhoto = find<tv::ImageView>("Panel_ziliao/Image_zhengjian");
    m_halfLengthPhoto = find<tv::ImageView>("Panel_ziliao/Image_banshen");
    bindClick(m_idCardPhoto, kTagIdCardPhoto, [this] { choosePhoto(kIdCardSlot); });
    bindClick(m_halfLengthPhoto, kTagHalfLengthPhoto, [this] { choosePhoto(kHalfLengthSlot); });
    m_name =
        FieldControl::withCursor(find<tv::TextField>("Panel_ziliao/Panel_xingming/TextField_1"));
    // The normal keyboard: a check character "X" cannot be typed on the numeric one.
    m_identity = FieldControl::withCursor(
        find<tv::TextField>("Panel_ziliao/Panel_shenfenzheng/TextField_1"));
}

void SubmitRenzhenView::bindSecurityStep() {
    bindClick(m_nextButton, kTagNext, [this] { submit(); });
    m_mobile =
        FieldControl::plain(find<tv::TextField>("Panel_anquan1_2/Panel_shoujihao/TextField_1"));
    // The bound number is shown, not typed: touch is off and onPhoneBack() fills the field.
    if (m_mobile) m_mobile->m_textField->setTouchEnabled(false);
    m_code = FieldControl::withCursor(
        find<tv::TextField>("Panel_anquan1_2/Panel_yanzhengma/TextField_1"), nullptr,
        InputCtrl::kKeyboardNumeric, kCodeLength);
    m_codeButton = find<tv::Button>("Panel_anquan1_2/Panel_yanzhengma/Button_158");
    bindClick(m_codeButton, kTagCode, [this] { askCode(); });
}

void SubmitRenzhenView::bindPhotoSource() {
    m_photoSource = find("Panel_ziliao/Panel_main4");
    bindClick("Panel_ziliao/Panel_main4/Button_paizhao", kTagCamera, [this] { pickPhoto(true); });
    bindClick("Panel_ziliao/Panel_main4/Button_xiangce", kTagAlbum, [this] { pickPhoto(false); });
    bindClick("Panel_ziliao/Panel_main4/Button_quxiao", kTagCancelPhoto,
              [this] { showPhotoSource(false); });
}

void SubmitRenzhenView::bindPayRows() {
    bindClick(kPayPasswordRow, kTagPayPassword,
              [] { ViewManger::getInstance()->showPanel(ViewId::SheZhifuPassView); });
    bindClick(kBankCardRow, kTagBankCard, [this] { openBankCard(); });
}

void SubmitRenzhenView::bindPopups() {
    m_bankNotice = find("Panel_main2");
    m_successPopup = find("Panel_main3");
    if (m_photoSource) m_photoSource->setVisible(false);
    if (m_bankNotice) m_bankNotice->setVisible(false);
    if (m_successPopup) m_successPopup->setVisible(false);
    setText("Panel_main3/Panel_tanchukuang/Label_liyou", kPopupTitle);
    bindClick("Panel_main2/Panel_tanchukuang/Image_2", kTagNoticeSeen, [this] {
        if (m_bankNotice) m_bankNotice->setVisible(false);
        // Closing the notice does not open the bank card panel; it only lets the next tap on the
        // row through in openBankCard().
        m_noticeSeen = 1;
    });
    bindClick("Panel_main3/Panel_tanchukuang/Image_2", kTagSuccessSeen, [this] {
        if (m_successPopup) m_successPopup->setVisible(false);
        // Taken out of the history before going back, so that the finished applicant does not land
        // on that page again.
        ViewManger::getInstance()->removeFromHistory(ViewId::KaiSheDianPuView);
        onBackKey();
    });
}

void SubmitRenzhenView::addEvt() {
    listen(ShopHandler::kSubmitRenzhenResult,
           [this](const ResponseResult& result) { onSubmitBack(result); });
    listen(ShopHandler::kZhifuYanzhenRes,
           [this](const ResponseResult& result) { onYangzhengRes(result); });
    listen(ShopHandler::kShopLastSumitRes,
           [this](const ResponseResult& result) { onLastBack(result); });
    listen(MySettingHandler::kGetMobileSuccess,
           [this](const std::string& mobile) { onPhoneBack(mobile); });
    listen(CommonHandler::kHasSetPayPass,
           [this](const ResponseResult& result) { onQueryPayPwdBack(result); });
    // This event and a kShopLastSumitRes with code 1 end in the same popup.
    listen(ShopHandler::kShenqingDarenSuccess, [this] { showSuccessPopup(); });
}

// --- steps

// A vector's first value chooses the step to start at (0 to 2); without one the wizard starts
// at the first step.
void SubmitRenzhenView::updateCurrStep() {
    if (valueList().empty()) {
        m_currStep = 0;
        step1();
        return;
    }
    const int step = valueList().front().asInt();
    if (step == 0) step1();
    if (step == 1) step2();
    if (step == 2) step3();
}

void SubmitRenzhenView::showStep(int step) {
    m_currStep = step;
    // One panel at most is visible, the one whose index equals `step`.
    for (int i = 0; i < kSteps; ++i)
        if (m_steps[i]) m_steps[i]->setVisible(i == step);
    if (auto* caption = find<tv::Text>("Panel_caidan/Label_ziliao"))
        caption->setTextColor(step == 0 ? kCurrentCaption : kOtherCaption);
    // Two captions serve three steps: this one is in the accent for steps 1 and 2, the other only
    // for step 0. At step 2 the button also changes to the finish title.
    if (auto* caption = find<tv::Text>("Panel_caidan/Label_anquan"))
        caption->setTextColor(step == 0 ? kOtherCaption : kCurrentCaption);
    if (tv::Widget* line = find("Panel_caidan/Image_line")) line->setVisible(false);
    if (m_nextButton) m_nextButton->setTitleText(step == 2 ? kFinishTitle : kNextTitle);
}

// The bound mobile number fills its field through the same event as the server's answer; when
// the client does not know it yet, the server is asked.
void SubmitRenzhenView::step2() {
    showStep(1);
    const std::string mobile = user()->m_userMobile;
    if (mobile.empty()) {
        net()->getMobile(user()->m_userId);
        return;
    }
    EventCenter::getInstance()->dispatch(MySettingHandler::kGetMobileSuccess, mobile);
}

void SubmitRenzhenView::step3() {
    showStep(2);
    // Asks whether a pay password already exists; onQueryPayPwdBack() marks the row if so.
    net()->hasSetPayPass(user()->m_userId);
}

void SubmitRenzhenView::submit() {
    switch (m_currStep) {
        case 0: {
            // The normalised number is both checked and stored, so what is sent later is exactly
            // what passed the check.
            const std::string identity =
                ResidentId::normalised(m_identity ? m_identity->getString() : std::string());
            if (!ResidentId::isValid(identity)) {
                tips()->showMessageBox(kBadIdText, kMessageSeconds);
                return;
            }
            // A reference into the shared record: name and identity are written here, and
            // sendApplication() sends them with the pay password.
            ShenQingDarenVo& application = user()->m_shenQingDaren;
            application.name = m_name ? m_name->getString() : "";
            application.identity = identity;
            // No server answer is needed to leave this step, unlike the next one, which waits for
            // onYangzhengRes().
            step2();
            return;
        }
        case 1:
            net()->sendZhifuYanzhen(user()->m_userId, m_mobile ? m_mobile->getString() : "",
                                    m_code ? m_code->getString() : "");
            return;
        case 2:
            sendApplication();
            return;
        default:
            return;
    }
}

// The application carries the pay password typed in this visit; a row marked done by the host
// alone has none to send, so the applicant types it first.
void SubmitRenzhenView::sendApplication() {
    // The checks stop at the first thing missing, so each tap reports one: the password row, then
    // the bank card, then the password text itself.
    if (!m_payPasswordSet) {
        tips()->showFloatMsg(kNoPayPasswordText);
        return;
    }
    if (!m_bankCardSet) {
        tips()->showFloatMsg(kNoBankCardText);
        return;
    }
    ShenQingDarenVo& application = user()->m_shenQingDaren;
    if (application.password.empty()) {
        tips()->showFloatMsg(kTypePayPasswordText);
        ViewManger::getInstance()->showPanel(ViewId::SheZhifuPassView);
        return;
    }
    net()->shenQingDaren(application);
    // Must follow the call, or an empty password would be sent. As `application` refers to the
    // shared record, another attempt after a failure asks for the password again.
    application.password.clear();
}

// --- SMS code

void SubmitRenzhenView::askCode() {
    // Puts the full count on the button at once, without relying on when the countdown makes its
    // first call.
    if (m_codeButton) m_codeButton->setTitleText(CodeCountdown::countText(CodeCountdown::kSeconds));
    m_countdown.start(m_codeButton, [this](const std::string& text) {
        if (m_codeButton) m_codeButton->setTitleText(text);
    });
    net()->getYanzhenChangePay(user()->m_userId, m_mobile ? m_mobile->getString() : "");
}

// --- photos

void SubmitRenzhenView::choosePhoto(int slot) {
    // The picker hands back only a path, so the slot it is meant for is remembered here.
    m_photoSlot = slot;
    showPhotoSource(true);
}

void SubmitRenzhenView::showPhotoSource(bool shown) {
    if (m_photoSource) m_photoSource->setVisible(shown);
    // The next button is away while the source panel is open, so the step cannot be submitted in
    // the middle of a choice.
    if (m_nextButton) m_nextButton->setVisible(!shown);
}

void SubmitRenzhenView::pickPhoto(bool camera) {
    // Done before the camera or album opens, so the next button is back even if no picture is
    // chosen.
    showPhotoSource(false);
    auto picked = [this](const std::string& path) { onPaiZhaoSuccess(path); };
    if (camera) {
        ApiDelegate::getInstance()->paiZhao(picked, this);
    } else {
        ApiDelegate::getInstance()->liuCarema(picked, this);
    }
}

void SubmitRenzhenView::onPaiZhaoSuccess(const std::string& path) {
    // Filed under its slot at once, because m_photoSlot may point to the other photo by the time
    // the timer runs.
    m_pendingPhotos.put(m_photoSlot, path);
    scheduleOnce([this](float) { onUploadComplete(); }, kUploadTimer, kUploadDelay);
}

void SubmitRenzhenView::onUploadComplete() {
    // One run goes through everything pending, so photos for both slots that came in before the
    // timer are handled together.
    for (const auto& [slot, path] : m_pendingPhotos.takeAll()) {
        // Two slots are told apart by one comparison, here and for the upload type: whatever is
        // not the identity card counts as the half-length photo.
        tv::ImageView* photo = slot == kIdCardSlot ? m_idCardPhoto : m_halfLengthPhoto;
        if (photo) {
            // The texture cache goes by path, so a new picture under a path used before would
            // otherwise show the old image.
            tv::TextureCache::getInstance()->reload(path);
            loadExitsImg(photo, path);
            fitImageView(photo);
        }
        // Outside the check above, so the upload does not depend on the image widget being in the
        // layout.
        net()->uploadShopCard(user()->m_userId, slot == kIdCardSlot ? kIdCardType : kHalfLengthType,
                              path);
    }
}

// --- pay password and bank card

void SubmitRenzhenView::openBankCard() {
    // The first tap only shows the notice; the panel opens on a tap after it has been closed.
    if (m_noticeSeen == 0) {
        if (m_bankNotice) m_bankNotice->setVisible(true);
        return;
    }
    ViewManger::getInstance()->showPanel(ViewId::TianJiaBankCardView);
}

void SubmitRenzhenView::markRowDone(const char* row) {
    tv::Widget* panel = find(row);
    if (tv::Widget* arrow = find(panel, "Btn_zhuan")) arrow->setVisible(false);
    // setPicture() hands back the image it changed, or null if there is none, so the mark is shown
    // only where it exists.
    if (tv::ImageView* mark = setPicture(panel, "Image_62", kDoneMark)) mark->setVisible(true);
}

// Records the state of the row only. The typed password lives in the shared application record,
// which is why sendApplication() looks at both.
void SubmitRenzhenView::onSetZhifuSuccess() {
    markRowDone(kPayPasswordRow);
    setText(find(kPayPasswordRow), "Label_neirong", kPayPasswordDoneText);
    m_payPasswordSet = true;
}

// Raises the second of the two flags that sendApplication() asks for.
void SubmitRenzhenView::onBankSuccess() {
    markRowDone(kBankCardRow);
    setText(find(kBankCardRow), "Label_neirong", kBankCardDoneText);
    m_bankCardSet = true;
}

void SubmitRenzhenView::showSuccessPopup() {
    if (m_successPopup) m_successPopup->setVisible(true);
}

// --- answers

void SubmitRenzhenView::onSubmitBack(const ResponseResult& result) {
    // Code 1 means success in all four result handlers. Here a refusal shows the server's own
    // message, while the next two use fixed texts.
    if (result.code == 1) {
        step2();
        return;
    }
    tips()->showMessageBox(result.message, kMessageSeconds);
}

void SubmitRenzhenView::onYangzhengRes(const ResponseResult& result) {
    if (result.code == 1) {
        step3();
        return;
    }
    tips()->showFail(kCodeFailText);
}

void SubmitRenzhenView::onLastBack(const ResponseResult& result) {
    if (result.code == 1) {
        showSuccessPopup();
        return;
    }
    tips()->showFail(kLastFailText);
}

// Serves both sources of the number, the server's answer and the event step2() dispatches when the
// client already knows it.
void SubmitRenzhenView::onPhoneBack(const std::string& mobile) {
    if (m_mobile) m_mobile->m_textField->setString(mobile);
}

void SubmitRenzhenView::onQueryPayPwdBack(const ResponseResult& result) {
    // Any other code is no error: the row stays open and the applicant sets the password through
    // it.
    if (result.code == 1) onSetZhifuSuccess();
}

/*
 * Keeps a three-step application form in one view object, whose step panels sit in m_steps and are
 * shown by a zero-based index. The pay password and the bank card are filled in on separate panels
 * that report back through onSetZhifuSuccess and onBankSuccess. The bank panel first writes the
 * card into the shared application record and then calls in here, so no card data passes through
 * the call. Widgets are held as plain pointers that start out null, while the input controls are
 * owned by the view.
 */
#pragma once

#include <memory>
#include <string>

#include "app/InputCtrl.h"
#include "app/ViewBase.h"
#include "business/CodeCountdown.h"
#include "business/PendingPhotos.h"

namespace tv {
// Pointers are all this header needs of these widget classes, so their headers are left to the
// files that call into them.
class Button;
class ImageView;
class Text;
}  // namespace tv
class ResponseResult;

// The application to become a stylist (view 53), three steps on one screen: the applicant's
// name, ID number and two ID photos; the SMS code sent to the bound mobile number; the pay
// password and bank card (panels 74 and 75), after which "完成" sends the application.
class SubmitRenzhenView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_woyaozuodaren/2_NewUi_woyaozuodaren.ExportJson";
    static constexpr const char* kBadIdText = "身份证号错误";
    static constexpr const char* kCodeFailText = "验证失败";
    static constexpr const char* kLastFailText = "提交失败";
    static constexpr const char* kNoPayPasswordText = "请设置支付密码";
    static constexpr const char* kTypePayPasswordText = "请输入支付密码";
    static constexpr const char* kNoBankCardText = "请绑定银行卡号";
    static constexpr const char* kPayPasswordDoneText = "已设支付密码";
    static constexpr const char* kBankCardDoneText = "已绑定银行卡";
    static constexpr const char* kPopupTitle = "温馨提醒";
    static constexpr const char* kNextTitle = "下一步";
    static constexpr const char* kFinishTitle = "完成";
    static constexpr const char* kDoneMark = "wancheng.png";
    static constexpr const char* kUploadTimer = "onUploadComplete";
    static constexpr const char* kCountdownTimer = "onTimer";
    static constexpr float kUploadDelay = 1.0f;
    static constexpr float kMessageSeconds = 1.0f;
    static constexpr int kSteps = 3;
    static constexpr int kCodeLength = 6;
    // A slot number is not an upload type: they agree for the ID card (1 and 1), but the
    // half-length photo is slot 2 with type 3, so one can't be passed for the other.
    enum Slot { kIdCardSlot = 1, kHalfLengthSlot = 2 };
    // Upload types of the two photos.
    static constexpr int kIdCardType = 1;
    static constexpr int kHalfLengthType = 3;
    // The values run on from 2 up to 13 for kTagSuccessSeen; an entry added in the middle shifts
    // every tag after it.
    enum Tag {
        kTagRules = 2,
        kTagIdCardPhoto,
        kTagHalfLengthPhoto,
        kTagNext,
        kTagCode,
        kTagCamera,
        kTagAlbum,
        kTagCancelPhoto,
        kTagPayPassword,
        kTagBankCard,
        kTagNoticeSeen,
        kTagSuccessSeen,
    };

    explicit SubmitRenzhenView(int viewId);

    void onEnter() override;
    void onExit() override;

    // Called by the panels when the pay password or the bank card is in the application.
    void onSetZhifuSuccess();
    // The bank panel finds this view as the current one and calls this just before it hides
    // itself.
    void onBankSuccess();

    void submit();
    int currentStep() const { return m_currStep; }
    bool hasPayPassword() const { return m_payPasswordSet; }
    bool hasBankCard() const { return m_bankCardSet; }
    const CodeCountdown& countdown() const { return m_countdown; }

private:
    void bindProfileStep();
    void bindSecurityStep();
    void bindPhotoSource();
    void bindPayRows();
    void bindPopups();
    void updateCurrStep();
    void showStep(int step);
    // Method names count from one, indexes from zero: step1 is index 0, and the last valid index
    // is kSteps - 1 = 2.
    void step1() { showStep(0); }
    void step2();
    void step3();

    void askCode();
    void choosePhoto(int slot);
    void pickPhoto(bool camera);
    void showPhotoSource(bool shown);
    void onPaiZhaoSuccess(const std::string& path);
    void onUploadComplete();
    void openBankCard();
    void sendApplication();
    void showSuccessPopup();
    void markRowDone(const char* row);

    void addEvt();
    void onSubmitBack(const ResponseResult& result);
    void onYangzhengRes(const ResponseResult& result);
    void onLastBack(const ResponseResult& result);
    void onPhoneBack(const std::string& mobile);
    void onQueryPayPwdBack(const ResponseResult& result);

    // Receives the view while the members declared below are not yet constructed, so its
    // constructor must not reach into them.
    CodeCountdown m_countdown{*this, kCountdownTimer};
    tv::Widget* m_steps[kSteps] = {};
    std::unique_ptr<InputCtrl> m_name;
    std::unique_ptr<InputCtrl> m_identity;
    std::unique_ptr<InputCtrl> m_mobile;
    std::unique_ptr<InputCtrl> m_code;
    tv::Widget* m_photoSource = nullptr;
    tv::Button* m_nextButton = nullptr;
    tv::Button* m_codeButton = nullptr;
    int m_currStep = 0;
    // Starts on a valid slot, so it names a photo even before one is chosen.
    int m_photoSlot = kIdCardSlot;
    tv::ImageView* m_idCardPhoto = nullptr;
    tv::ImageView* m_halfLengthPhoto = nullptr;
    bool m_payPasswordSet = false;
    bool m_bankCardSet = false;
    tv::Widget* m_bankNotice = nullptr;
    int m_noticeSeen = 0;
    tv::Widget* m_successPopup = nullptr;
    PendingPhotos m_pendingPhotos;
};

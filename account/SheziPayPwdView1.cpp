/*
 * Checks a texted code against the account's mobile number before the pay password screen opens.
 * onEnter attaches both listeners and then asks the server for the number, which this class keeps
 * in the label alone: mobile() reads it back from there. onAskCode requests a code and locks its
 * button for the countdown, onVerify sends number and code, and the answer to that opens the next
 * view.
 */
#include "account/SheziPayPwdView1.h"

#include "account/FormInput.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"
#include "protocol/MySettingHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"
#include "protocol/ShopHandler.h"

namespace {

constexpr const char* kMobileLabel = "Panel_shoujihao/Label_zhanghuming";
// Indexed by the view's opening value, in the order of SheziView::PayPasswordTitle: 0 change, 1
// recover, 2 set.
constexpr const char* kTitles[] = {"修改支付密码", "找回支付密码", "设置支付密码"};

int userId() { return DataCenter::getInstance()->m_userId; }

}  // namespace

SheziPayPwdView1::SheziPayPwdView1(int viewId) : ViewBase(viewId) {}

SheziPayPwdView1::~SheziPayPwdView1() = default;

void SheziPayPwdView1::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Panel_daohang/Label_fasong", kTagVerify, [this] { onVerify(); });
    m_codeInput = FormInput::create(*this, "Panel_yanzhengma/TextField_27", "", "");
    FormInput::limit(m_codeInput.get(), kCodeLength);
    if (m_codeInput) m_codeInput->m_inputType = InputCtrl::kKeyboardNumeric;
    // Clears the layout's own text, since onAskCode and onVerify take whatever the label holds for
    // the number; empty means it has not arrived.
    setText(kMobileLabel, "");
    m_codeButton = bindClick("Panel_yanzhengma/Button_28", kTagAskCode, [this] { onAskCode(); });
    setTitle();
    listen(MySettingHandler::kGetMobileSuccess,
           [this](const std::string& number) { setText(kMobileLabel, number); });
    listen(ShopHandler::kZhifuYanzhenRes, [](const ResponseResult&) {
        ViewManger::getInstance()->showView(ViewId::SheziPayPwdView);
    });
    NetHttp::getInstance()->getMobile(userId());
}

void SheziPayPwdView1::onExit() {
    stopListening();
    ViewBase::onExit();
    // Stopping does not call onCountdownDone, so the button is left as it is.
    m_countdown.stop();
}

// Any other value keeps the layout's title.
void SheziPayPwdView1::setTitle() {
    const int title = value().asInt();
    // 2 is the last index of kTitles, so a further title needs this bound raised.
    if (value().isNull() || title < 0 || title > 2) return;
    setText("Panel_daohang/Label_biaoti", kTitles[title]);
}

std::string SheziPayPwdView1::mobile() const {
    const auto* label = find<tv::Text>(kMobileLabel);
    return label ? label->getString() : std::string();
}

void SheziPayPwdView1::onAskCode() {
    const std::string number = mobile();
    if (number.empty() || m_countdown.isRunning()) return;
    m_countdown.start([this](int seconds) { onTimer(seconds); }, [this] { onCountdownDone(); });
    // The first tick comes a second later with 59, so 60 is shown here at once.
    onTimer(SmsCountdown::kSeconds);
    if (m_codeButton) m_codeButton->setTouchEnabled(false);
    NetHttp::getInstance()->getYanzhenChangePay(userId(), number);
}

void SheziPayPwdView1::onTimer(int secondsLeft) {
    if (auto* button = dynamic_cast<tv::Button*>(m_codeButton))
        button->setTitleText(std::to_string(secondsLeft) + "秒");
}

void SheziPayPwdView1::onCountdownDone() {
    auto* button = dynamic_cast<tv::Button*>(m_codeButton);
    if (!button) return;
    button->setTitleText(kAskCodeText);
    button->setTouchEnabled(true);
}

void SheziPayPwdView1::onVerify() {
    const std::string number = mobile();
    const std::string code = FormInput::text(m_codeInput.get());
    TipsManager* tips = TipsManager::getInstance();
    if (number.empty()) {
        tips->showFloatMsg(kNoMobileText);
        return;
    }
    if (code.empty()) {
        tips->showFloatMsg(kNoCodeText);
        return;
    }
    NetHttp* net = NetHttp::getInstance();
    if (net->inFlight(Cmd::kCheckPayPasswordCode) > 0) return;
    net->sendZhifuYanzhen(userId(), number, code);
}

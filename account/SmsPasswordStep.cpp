/*
 * Holds the input side of a form with a texted code, a password typed twice and a wait before the
 * code may be asked for again. create looks up the widgets and must come before begin, which
 * clears the fields and starts the countdown. problem then checks what was typed, and the view
 * reads the values through the getters.
 */
#include "account/SmsPasswordStep.h"

#include "account/FormInput.h"
#include "app/InputCtrl.h"
#include "app/ViewBase.h"
#include "platform/ui/Text.h"

SmsPasswordStep::SmsPasswordStep(ViewBase& view) : m_view(view), m_countdown(view) {}

// Defined here because InputCtrl is complete in this file, and the unique_ptr members need that to
// delete it.
SmsPasswordStep::~SmsPasswordStep() = default;

void SmsPasswordStep::create(const std::string& codeBox, const std::string& codeField,
                             const std::string& codeHint, tv::Widget* resendLabel) {
    m_resendLabel = resendLabel;
    m_countdownPanel = m_view.find(kCountdownPanel);
    m_codeInput =
        FormInput::create(m_view, codeBox + "/" + codeField, codeBox + "/" + codeHint, codeBox);
    if (m_codeInput) m_codeInput->m_inputType = InputCtrl::kKeyboardNumeric;
    FormInput::limit(m_codeInput.get(), kCodeLength);
    m_pwdInput = FormInput::create(m_view, "Panel_main2/Image_mima/TextField_mima",
                                   "Panel_main2/Image_mima/Label_11", "Panel_main2/Image_mima");
    m_confirmInput =
        FormInput::create(m_view, "Panel_main2/Image_mima_0/TextField_mima",
                          "Panel_main2/Image_mima_0/Label_11", "Panel_main2/Image_mima_0");
    FormInput::makePassword(m_pwdInput.get());
    FormInput::makePassword(m_confirmInput.get());
}

bool SmsPasswordStep::begin(bool clearConfirmation) {
    // Checked before anything is cleared, so a call during the wait keeps what was typed.
    if (m_countdown.isRunning()) return false;
    FormInput::clear(m_codeInput.get());
    FormInput::clear(m_pwdInput.get());
    if (clearConfirmation) FormInput::clear(m_confirmInput.get());
    showCountdown(true);
    m_countdown.start([this](int seconds) { showSeconds(seconds); },
                      [this] { showCountdown(false); });
    // The first tick brings 59 after a second; this shows "(60)" at once.
    showSeconds(SmsCountdown::kSeconds);
    return true;
}

void SmsPasswordStep::clearCode() { FormInput::clear(m_codeInput.get()); }

std::string SmsPasswordStep::code() const { return FormInput::text(m_codeInput.get()); }

std::string SmsPasswordStep::password() const { return FormInput::text(m_pwdInput.get()); }

std::string SmsPasswordStep::confirmation() const { return FormInput::text(m_confirmInput.get()); }

const char* SmsPasswordStep::problem(const char* noCode, const char* noPassword,
                                     const char* mismatch) const {
    if (code().empty()) return noCode;
    const std::string typed = password();
    if (typed.empty()) return noPassword;
    // An empty confirmation counts as a mismatch: "abc" against "" returns `mismatch`.
    if (typed != confirmation()) return mismatch;
    return nullptr;
}

void SmsPasswordStep::showSeconds(int seconds) {
    if (auto* label = m_view.find<tv::Text>(kCountdownLabel)) {
        label->setString("(" + std::to_string(seconds) + ")");
    }
}

// The two trade places: the panel shows while the wait runs, the resend label after it. Either may
// be null.
void SmsPasswordStep::showCountdown(bool running) {
    if (m_countdownPanel) m_countdownPanel->setVisible(running);
    if (m_resendLabel) m_resendLabel->setVisible(!running);
}

#pragma once

#include <memory>
#include <string>

#include "account/SmsCountdown.h"

class InputCtrl;
class ViewBase;

namespace tv {
class Widget;
}  // namespace tv

// The second step of registration and of the forgotten password, below "Panel_main2": the
// texted code, the password twice, and the 60-second countdown that gives way to the resend
// label. The view binds the labels' clicks; this keeps the fields and the countdown.
class SmsPasswordStep {
public:
    static constexpr int kCodeLength = 6;
    static constexpr const char* kCountdownPanel = "Panel_main2/Panel_6/Panel_6_1";
    static constexpr const char* kCountdownLabel = "Panel_main2/Panel_6/Panel_6_1/Label_num";

    explicit SmsPasswordStep(ViewBase& view);
    ~SmsPasswordStep();

    // The code field and its hint live under `codeBox`; the password fields are the same on
    // both screens. `resendLabel` (may be null) shows once the countdown is over.
    void create(const std::string& codeBox, const std::string& codeField,
                const std::string& codeHint, tv::Widget* resendLabel);
    // Empties the code and the password (and the confirmation when `clearConfirmation`), and
    // starts the countdown. False, and nothing changes, while a countdown runs.
    bool begin(bool clearConfirmation);
    void stop() { m_countdown.stop(); }
    void clearCode();

    std::string code() const;
    std::string password() const;
    std::string confirmation() const;
    // The message for the first of: no code, no password, the two passwords differ; else null.
    const char* problem(const char* noCode, const char* noPassword, const char* mismatch) const;
    const SmsCountdown& countdown() const { return m_countdown; }

private:
    void showSeconds(int seconds);
    void showCountdown(bool running);

    ViewBase& m_view;
    SmsCountdown m_countdown;
    tv::Widget* m_countdownPanel = nullptr;
    tv::Widget* m_resendLabel = nullptr;
    std::unique_ptr<InputCtrl> m_codeInput;
    std::unique_ptr<InputCtrl> m_pwdInput;
    std::unique_ptr<InputCtrl> m_confirmInput;
};

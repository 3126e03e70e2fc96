#pragma once

#include <functional>
#include <string>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

namespace tv {
class Text;
class TextField;
}  // namespace tv
class TextFieldEx;

// The shared editor of one value (panel 78 on "layer_panel"): free text with a character
// counter, or a number without leading zeros. The opening screen binds it to the label or field
// to edit with setComplete; finishing writes the text back there and hands it to the callback,
// cancelling changes nothing. While it is open the screen beneath does not get the back key.
class TxtInputView : public ViewBase {
public:
    using CompleteCallback = std::function<void(const std::string& text)>;

    static constexpr const char* kLayout = "2_NewUi_dianpushezhi2/2_NewUi_dianpushezhi2.ExportJson";
    static constexpr int kInputText = 0;
    static constexpr int kInputNumber = 1;
    // What the host is asked for when the number field takes the keyboard.
    static constexpr int kNumericKeyboard = 1;
    // Tag of the finish button (the back button has tag 1).
    static constexpr int kTagFinish = 2;

    explicit TxtInputView(int viewId);

    void setComplete(tv::Text* label, int inputType, const std::string& title,
                     bool maxLengthEnabled, int maxLength, const std::string& initialText,
                     const CompleteCallback& onComplete, const std::string& note);
    void setComplete(tv::TextField* field, int inputType, const std::string& title,
                     bool maxLengthEnabled, int maxLength, const std::string& initialText,
                     const CompleteCallback& onComplete, const std::string& note);

    void setInputType(int inputType);
    int inputType() const { return m_inputType; }
    // Read each time the number field takes the keyboard; off keeps the normal keyboard while the
    // value is still handled as a number.
    void setNumericKeyboard(bool numeric) { m_numericKeyboard = numeric; }
    bool isNumericKeyboard() const { return m_numericKeyboard; }

    std::string getTargetStr() const;
    void setTargetStr(const std::string& text);

    void updateShow();
    void countNumChar();
    void complete();

    // The editing fields of the two modes (null before the layout is loaded).
    tv::TextField* textField() const { return m_textField; }
    TextFieldEx* numberField() const { return m_numberField; }

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    // A text of zeros becomes empty.
    static std::string stripLeadingZeros(const std::string& text);

private:
    void setTarget(tv::Text* label, tv::TextField* field, int inputType, const std::string& title,
                   bool maxLengthEnabled, int maxLength, const std::string& initialText,
                   const CompleteCallback& onComplete, const std::string& note);
    void bindLayout();
    void muteScreen();
    void unmuteScreen();
    tv::TextField* modeField() const;
    // The screen the target and callback belong to has left: they must not be used any more.
    bool isOwnerGone() const;

    CompleteCallback m_onComplete;
    // Held, so a screen that is replaced while the panel is open leaves no dangling target.
    tv::RefPtr<tv::Text> m_targetLabel;
    tv::RefPtr<tv::TextField> m_targetField;
    int m_inputType = kInputText;
    std::string m_title;
    int m_maxLength = 0;
    bool m_maxLengthEnabled = false;
    std::string m_initialText;
    std::string m_note;
    bool m_numericKeyboard = true;

    // The screen that was current when the panel opened; its back key is off while we are shown.
    tv::RefPtr<ViewBase> m_screen;
    bool m_screenMuted = false;
    tv::TextField* m_textField = nullptr;
    TextFieldEx* m_numberField = nullptr;
    tv::Widget* m_textPanel = nullptr;
    tv::Widget* m_numberPanel = nullptr;
    tv::Text* m_titleLabel = nullptr;
    tv::Text* m_counterLabel = nullptr;
    tv::Text* m_noteLabel = nullptr;
};

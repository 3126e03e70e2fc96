#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/ControlLink.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/TextField.h"

namespace tv {
class ImageView;
class Node;
}  // namespace tv

// Gives a text field of a layout the look shared by every form: a hint shown while the field is
// empty, a background picture for the idle, active and error looks, the host keyboard type and
// a callback on typing. The widgets stay the layout's; the controller keeps a reference to each
// so that it never outlives them, and deleting it leaves them as they are.
class InputCtrl {
public:
    using ChangeCallback = std::function<void(tv::TextField* sender, tv::TextFieldEventType type)>;

    static constexpr float kFontSize = 32;
    static constexpr int kKeyboardDefault = 0;
    static constexpr int kKeyboardNumeric = 1;

    // Null when there is no field. Tips and background may be null; an empty texture name
    // leaves the background's picture as it is.
    static std::unique_ptr<InputCtrl> create(tv::TextField* field, tv::Node* tips,
                                             tv::ImageView* background,
                                             const std::string& unactiveTexture,
                                             const std::string& activeTexture,
                                             const std::string& errorTexture);
    ~InputCtrl();
    InputCtrl(const InputCtrl&) = delete;
    InputCtrl& operator=(const InputCtrl&) = delete;

    // Called with every insertion (and with deletions once setNotifyOnDelete is on).
    void setFunChnage(ChangeCallback callback) { m_onChange = std::move(callback); }
    // Off by default: forms that count characters switch it on to hear deletions too.
    void setNotifyOnDelete(bool notify) { m_notifyOnDelete = notify; }
    void setPassWord(bool password);
    void checkTips();
    const std::string& getString() const { return m_textField->getString(); }

    void onActive();
    void onUnActive();
    void onError();

    tv::ImageView* background() const { return m_background.get(); }
    tv::Node* tips() const { return m_tips.get(); }

    tv::RefPtr<tv::TextField> m_textField;
    // Keyboard type asked of the host when the field gets the keyboard; 0 asks nothing.
    int m_inputType = kKeyboardDefault;

private:
    InputCtrl(tv::TextField* field, tv::Node* tips, tv::ImageView* background);

    void setUp();
    void onFieldEvent(tv::TextField* sender, tv::TextFieldEventType type);
    void showTexture(const std::string& name);

    tv::RefPtr<tv::Node> m_tips;
    tv::RefPtr<tv::ImageView> m_background;
    std::string m_unactiveTexture;
    std::string m_activeTexture;
    std::string m_errorTexture;
    ChangeCallback m_onChange;
    bool m_notifyOnDelete = false;
    ControlLink<InputCtrl> m_link{this};
};

#pragma once

#include <functional>
#include <string>

namespace tv {

class TextField;

// The input method: at most one text field is attached at a time and receives what is typed.
// The desktop keyboard, a host's soft keyboard and tests all feed text through insertText and
// deleteBackward; a host closing its keyboard calls detach().
//
// Attaching another field first detaches the current one (its detach event comes before the
// new field's attach event). Fields call in here from their IME events; a request made from
// inside such an event (say, an attach event that attaches another field) takes effect at once
// and the request that was being handled gives up.
class ImeDispatcher {
public:
    // Told with true after every attach (the host opens its keyboard, or switches it to the new
    // field) and with false when no field is attached any more.
    using KeyboardHook = std::function<void(bool open)>;

    static ImeDispatcher* getInstance();

    TextField* attachedField() const { return m_field; }
    bool isKeyboardOpen() const { return m_field != nullptr; }

    // Types text into the attached field; false when none is attached or it refused the text.
    bool insertText(const std::string& utf8);
    // Deletes the character before the end; false when none is attached or its text is empty.
    bool deleteBackward();
    // The keyboard closed: the attached field, if any, is detached.
    void detach();

    void setKeyboardHook(KeyboardHook hook) { m_keyboardHook = std::move(hook); }

    // For tests: forgets the attached field (without events) and the hook.
    void reset();

private:
    friend class TextField;

    ImeDispatcher() = default;

    bool attach(TextField* field);
    void detach(TextField* field);
    // A field that dies while attached leaves without events.
    void forget(TextField* field);
    void notifyKeyboard(bool open);

    TextField* m_field = nullptr;
    // Counts attach and detach requests, so a request overtaken by a nested one can tell.
    unsigned m_requests = 0;
    KeyboardHook m_keyboardHook;
};

}  // namespace tv

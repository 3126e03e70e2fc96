/*
 * Sends typed text to the one attached TextField and tells the keyboard hook when that changes.
 * Requests that change the field take a new number from m_requests; attach and detach compare
 * theirs after running a field's event, and a difference means the event made a request of its
 * own, so they skip the hook call.
 */
#include "platform/ui/ImeDispatcher.h"

#include "platform/engine/RefPtr.h"
#include "platform/ui/TextField.h"

namespace tv {

ImeDispatcher* ImeDispatcher::getInstance() {
    static ImeDispatcher instance;
    return &instance;
}

bool ImeDispatcher::insertText(const std::string& utf8) {
    if (!m_field) return false;
    RefPtr<TextField> field(m_field);
    return field->imeInsertText(utf8);
}

bool ImeDispatcher::deleteBackward() {
    if (!m_field) return false;
    RefPtr<TextField> field(m_field);
    return field->imeDeleteBackward();
}

void ImeDispatcher::detach() {
    if (!m_field) return;
    const unsigned request = ++m_requests;
    RefPtr<TextField> previous(m_field);
    // Cleared before the event, so a handler that calls detach() again finds nothing to do.
    m_field = nullptr;
    previous->didDetachWithIme();
    if (request != m_requests) return;
    notifyKeyboard(false);
}

void ImeDispatcher::detach(TextField* field) {
    if (field && field == m_field) detach();
}

bool ImeDispatcher::attach(TextField* field) {
    if (!field) return false;
    if (field == m_field) return true;
    const unsigned request = ++m_requests;
    RefPtr<TextField> keepAlive(field);
    if (m_field) {
        RefPtr<TextField> previous(m_field);
        m_field = nullptr;
        previous->didDetachWithIme();
        // If the old field's detach event attached B while A was being attached, m_field is B and
        // the result is false.
        if (request != m_requests) return m_field == field;
    }
    m_field = field;
    field->didAttachWithIme();
    if (request != m_requests) return m_field == field;
    notifyKeyboard(true);
    return true;
}

void ImeDispatcher::forget(TextField* field) {
    if (field != m_field) return;
    ++m_requests;
    m_field = nullptr;
    notifyKeyboard(false);
}

void ImeDispatcher::notifyKeyboard(bool open) {
    const KeyboardHook hook = m_keyboardHook;
    if (hook) hook(open);
}

void ImeDispatcher::reset() {
    ++m_requests;
    m_field = nullptr;
    m_keyboardHook = {};
}

}  // namespace tv

#pragma once

#include <functional>
#include <utility>

// One host answer's callback and the object that set it, so a screen that leaves can take back
// exactly the callbacks it left behind and no others.
template <class Signature>
class CallbackSlot {
public:
    using Callback = std::function<Signature>;

    // An empty callback empties the slot.
    void set(Callback callback, const void* owner) {
        m_callback = std::move(callback);
        m_owner = m_callback ? owner : nullptr;
    }
    void clear() { set({}, nullptr); }
    // Empties the slot when `owner` set it; a null owner matches nothing.
    void clearIfOwner(const void* owner) {
        if (owner && m_owner == owner) clear();
    }
    // Empties the slot and hands over what it held, so the callback may set the slot again.
    Callback take() {
        Callback callback = std::move(m_callback);
        clear();
        return callback;
    }

    bool isSet() const { return static_cast<bool>(m_callback); }
    const Callback& callback() const { return m_callback; }
    const void* owner() const { return m_owner; }

private:
    Callback m_callback;
    const void* m_owner = nullptr;
};

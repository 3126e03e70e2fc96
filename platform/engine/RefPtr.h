/*
 * Ties retain and release to a scope: copies add a reference, moves hand over the one held, and
 * the destructor drops it. An empty pointer is fine everywhere except when dereferenced.
 */
#pragma once

#include <utility>

namespace tv {

// Holds one reference to a Ref-derived object for as long as it lives.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference of its own, so the one a new object starts with must still be released or
    // autoreleased by its creator.
    RefPtr(T* object) : m_object(object) { retainObject(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& other) : m_object(other.m_object) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.m_object);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releaseObject();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }

    void reset(T* object = nullptr) {
        if (object == m_object) return;
        // The member is switched before the old object is released, since that object's destructor
        // may reach this pointer again.
        T* previous = m_object;
        m_object = object;
        retainObject();
        if (previous) previous->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    void retainObject() {
        if (m_object) m_object->retain();
    }
    void releaseObject() {
        if (m_object) std::exchange(m_object, nullptr)->release();
    }

    T* m_object = nullptr;
};

}  // namespace tv

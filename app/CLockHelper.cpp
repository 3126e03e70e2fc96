/*
 * Locks in the constructor and unlocks in the destructor; the mutex must outlive the helper.
 */
#include "app/CLockHelper.h"

CLockHelper::CLockHelper(std::mutex* mutex) : m_mutex(mutex) {
    if (m_mutex) m_mutex->lock();
}

CLockHelper::~CLockHelper() {
    if (m_mutex) m_mutex->unlock();
}

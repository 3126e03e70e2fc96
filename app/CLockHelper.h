#pragma once

#include <mutex>

// Holds a mutex locked for one scope. Locking failures surface as the standard library's
// std::system_error from std::mutex::lock.
class CLockHelper {
public:
    // A null mutex locks nothing.
    explicit CLockHelper(std::mutex* mutex);
    virtual ~CLockHelper();

    CLockHelper(const CLockHelper&) = delete;
    CLockHelper& operator=(const CLockHelper&) = delete;

private:
    std::mutex* m_mutex = nullptr;
};

#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

#include "tools/demo-server/ReceivedRequest.h"

namespace tv::demo {

// The latest requests the server received, in the order their answers were decided; past the
// limit the oldest entries go, so a long-running server holds a bounded amount. Written by the
// server's threads, read by tests and the desktop program.
class Journal {
public:
    static constexpr size_t kDefaultLimit = 1000;

    explicit Journal(size_t limit = kDefaultLimit) : m_limit(limit > 0 ? limit : 1) {}

    void add(ReceivedRequest request);
    void clear();
    size_t limit() const { return m_limit; }

    std::vector<ReceivedRequest> entries() const;
    std::vector<ReceivedRequest> entriesFor(int command) const;
    size_t size() const;
    // Requests added since the journal was made or cleared, also those no longer held.
    size_t addedCount() const;
    // Waits at most `timeout` until `count` requests have been added since the last clear.
    bool waitForSize(size_t count, std::chrono::milliseconds timeout) const;

private:
    const size_t m_limit;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_added;
    std::deque<ReceivedRequest> m_entries;
    size_t m_addedCount = 0;
};

}  // namespace tv::demo

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "tools/demo-server/ReceivedRequest.h"

namespace tv::demo {

// Every request the server received, in the order its answers were decided. Written by the
// server's threads, read by tests and the desktop program.
class Journal {
public:
    void add(ReceivedRequest request);
    void clear();

    std::vector<ReceivedRequest> entries() const;
    std::vector<ReceivedRequest> entriesFor(int command) const;
    size_t size() const;
    // Waits at most `timeout` until the journal holds `count` entries.
    bool waitForSize(size_t count, std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_added;
    std::vector<ReceivedRequest> m_entries;
};

}  // namespace tv::demo

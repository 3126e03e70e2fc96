/*
 * Keeps the latest requests in a queue and, apart from it, counts those added; one mutex guards
 * both, and the entry lists are copies taken under it. Waiting goes by the count, because the
 * queue stops growing at the limit.
 */
#include "tools/demo-server/Journal.h"

namespace tv::demo {

void Journal::add(ReceivedRequest request) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back(std::move(request));
        if (m_entries.size() > m_limit) m_entries.pop_front();
        ++m_addedCount;
    }
    // Notified after the lock is released, so a woken waiter need not wait for this thread to let
    // go.
    m_added.notify_all();
}

void Journal::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
    m_addedCount = 0;
}

std::vector<ReceivedRequest> Journal::entries() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_entries.begin(), m_entries.end()};
}

std::vector<ReceivedRequest> Journal::entriesFor(int command) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ReceivedRequest> found;
    for (const ReceivedRequest& entry : m_entries) {
        if (entry.command == command) found.push_back(entry);
    }
    return found;
}

size_t Journal::size() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

size_t Journal::addedCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_addedCount;
}

bool Journal::waitForSize(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition is tested before waiting too, so requests added earlier count.
    return m_added.wait_for(lock, timeout, [&] { return m_addedCount >= count; });
}

}  // namespace tv::demo

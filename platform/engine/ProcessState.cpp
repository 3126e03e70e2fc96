#include "platform/engine/ProcessState.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/engine/AutoreleasePool.h"

namespace tv {
namespace {

struct Entry {
    const char* name;
    ProcessState::Release release;
};

std::vector<Entry>& singletons() {
    static std::vector<Entry> entries;
    return entries;
}

std::vector<Entry>& resets() {
    static std::vector<Entry> entries;
    return entries;
}

bool sameName(const Entry& entry, const char* name) {
    return std::string_view(entry.name) == std::string_view(name);
}

}  // namespace

void ProcessState::created(const char* name, Release release) {
    if (!name || !release) return;
    std::vector<Entry>& entries = singletons();
    std::erase_if(entries, [name](const Entry& entry) { return sameName(entry, name); });
    entries.push_back({name, release});
}

void ProcessState::addReset(const char* name, Release reset) {
    if (!name || !reset) return;
    std::vector<Entry>& entries = resets();
    const bool known = std::any_of(entries.begin(), entries.end(),
                                   [name](const Entry& entry) { return sameName(entry, name); });
    if (!known) entries.push_back({name, reset});
}

// A release may create another singleton on its way out; that one is released too. What a
// release hands to the autorelease pool (a node taken off its parent) goes right after it,
// while the older singletons still exist: no frame is left to drain the pool.
void ProcessState::releaseAll() {
    std::vector<Entry>& entries = singletons();
    while (!entries.empty()) {
        const Entry last = entries.back();
        entries.pop_back();
        last.release();
        AutoreleasePool::instance().drainAll();
    }
    for (const Entry& reset : resets()) reset.release();
    AutoreleasePool::instance().drainAll();
}

std::vector<std::string> ProcessState::liveNames() {
    std::vector<std::string> names;
    for (const Entry& entry : singletons()) names.emplace_back(entry.name);
    return names;
}

}  // namespace tv

/*
 * Turns the id list into a constant array and answers lookups by id, with a binary search, and by
 * class name, with a scan over the names of both editions. An empty class argument becomes a
 * one-byte string literal, which the row stores as null.
 */
#include "app/ViewTable.h"

#include <algorithm>

#include "app/ViewIds.h"

namespace {

using K = ViewKind;

// Sorted by id, as the list is.
constexpr ViewTableEntry kEntries[] = {
#define TREV_VIEW_ROW(id, userClass, mingrenClass, kind, subsystem) \
    {id, #userClass, sizeof(#mingrenClass) > 1 ? #mingrenClass : nullptr, K::kind, subsystem},
    TREV_VIEW_TABLE(TREV_VIEW_ROW)
#undef TREV_VIEW_ROW
};

}  // namespace

std::span<const ViewTableEntry> ViewTable::entries() { return kEntries; }

const ViewTableEntry* ViewTable::find(int id) {
    // For 15 the search stops at row 16, and the id comparison below turns that into null.
    const auto found =
        std::lower_bound(std::begin(kEntries), std::end(kEntries), id,
                         [](const ViewTableEntry& entry, int key) { return entry.id < key; });
    return found != std::end(kEntries) && found->id == id ? found : nullptr;
}

std::string ViewTable::className(int id, bool mingrenEdition) {
    const ViewTableEntry* entry = find(id);
    if (!entry) return {};
    // In the celebrity edition, 6 gives BottomNavMingrenView, while 7 has no second class and
    // gives ZhuCeView.
    return mingrenEdition && entry->mingrenClass ? entry->mingrenClass : entry->userClass;
}

bool ViewTable::isKnownClass(const std::string& className) {
    return std::any_of(std::begin(kEntries), std::end(kEntries), [&](const ViewTableEntry& entry) {
        return className == entry.userClass ||
               (entry.mingrenClass && className == entry.mingrenClass);
    });
}

/*
 * Collects pages and category counts by walking items in order on each call, with no cached
 * result, so a removal moves later garments forward at once. The filter and the page number are
 * shared state: getNextPage advances pageIndex and setCurrType resets it. Returned pointers dangle
 * once their garment is removed.
 */
#include "protocol/YiGuiRes.h"

#include <algorithm>
#include <limits>

namespace {

// The position decides the count slot: 800024 at index 2 is counted in counts[3].
constexpr int kCategories[] = {800020, 800023, 800024, 800027, 800059};
constexpr int kUnclassified = 0;

}  // namespace

YiGuiRes::YiGuiRes() = default;

YiGuiRes::~YiGuiRes() = default;

void YiGuiRes::setCurrType(int type) {
    if (type == currType) return;
    currType = type;
    pageIndex = 0;
}

void YiGuiRes::getCount(int counts[kCountSlots]) const {
    // This slot is assigned but the others only grow, so the caller must zero them first.
    counts[0] = static_cast<int>(items.size());
    for (const auto& item : items) {
        if (item->type == kUnclassified) ++counts[kCountSlots - 1];
        for (size_t i = 0; i < std::size(kCategories); ++i) {
            if (item->type == kCategories[i]) ++counts[i + 1];
        }
    }
}

bool YiGuiRes::passes(const YiGuiImg& item) const {
    return currType == kAllTypes || item.type == currType;
}

std::vector<YiGuiImg*> YiGuiRes::getPage(int n) const {
    std::vector<YiGuiImg*> page;
    // Keeps n * kPageSize within int.
    if (n < 0 || n > std::numeric_limits<int>::max() / kPageSize) return page;
    const size_t first = static_cast<size_t>(n) * kPageSize;
    size_t position = 0;
    for (const auto& item : items) {
        if (!passes(*item)) continue;
        if (position >= first) page.push_back(item.get());
        ++position;
        if (page.size() == kPageSize) break;
    }
    return page;
}

std::vector<YiGuiImg*> YiGuiRes::getCurrPage() const { return getPage(pageIndex); }

std::vector<YiGuiImg*> YiGuiRes::getNextPage() {
    if (pageIndex < std::numeric_limits<int>::max()) ++pageIndex;
    return getCurrPage();
}

void YiGuiRes::removeYifu(int apparelId) {
    const auto it = std::find_if(items.begin(), items.end(), [apparelId](const auto& item) {
        return item->apparelId == apparelId;
    });
    if (it != items.end()) items.erase(it);
}

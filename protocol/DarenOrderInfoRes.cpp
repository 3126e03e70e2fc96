/*
 * Cuts the owned garments into pages by index, without copying them.
 */
#include "protocol/DarenOrderInfoRes.h"

DarenOrderInfoRes::DarenOrderInfoRes() = default;

DarenOrderInfoRes::~DarenOrderInfoRes() = default;

std::vector<YiGuiImg*> DarenOrderInfoRes::getCurrPage() const {
    std::vector<YiGuiImg*> page;
    if (pageIndex < 0) return page;
    // With 20 garments, page 2 starts at 18 and returns two; page 3 starts at 27 and is empty.
    const size_t first = static_cast<size_t>(pageIndex) * kGarmentsPerPage;
    for (size_t i = first; i < garments.size() && i < first + kGarmentsPerPage; ++i) {
        page.push_back(garments[i].get());
    }
    return page;
}

std::vector<YiGuiImg*> DarenOrderInfoRes::getNextPage() {
    ++pageIndex;
    return getCurrPage();
}

#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "protocol/YiGuiImg.h"

// One loaded wardrobe: its garments in the server's order, the owner, the cabinet's decoration
// pictures, and paging of 15 garments by category. It owns its garments.
class YiGuiRes {
public:
    static constexpr int kPageSize = 15;
    static constexpr int kAllTypes = 6;
    static constexpr int kCountSlots = 7;
    static constexpr int kDecorations = 5;

    YiGuiRes();
    ~YiGuiRes();
    YiGuiRes(const YiGuiRes&) = delete;
    YiGuiRes& operator=(const YiGuiRes&) = delete;

    // A new filter starts again from the first page.
    void setCurrType(int type);
    // counts[0] = all garments; counts[1..5] += garments of 800020, 800023, 800024, 800027,
    // 800059; counts[6] += unclassified ones.
    void getCount(int counts[kCountSlots]) const;
    // Garments n x 15 to n x 15 + 14 among those that pass the filter (not owning).
    std::vector<YiGuiImg*> getPage(int n) const;
    std::vector<YiGuiImg*> getCurrPage() const;
    // Moves on one page, also past the end, and returns it.
    std::vector<YiGuiImg*> getNextPage();
    // Removes and frees the first garment with the id.
    void removeYifu(int apparelId);

    int code = 0;
    std::string message;
    // The user whose wardrobe was asked for (0 when unknown), so a screen can leave an answer
    // meant for another owner alone.
    int ownerId = 0;
    std::vector<std::unique_ptr<YiGuiImg>> items;
    std::string photo;
    std::string nickName;
    // Cabinet body, left door, right door, top piece, bottom piece (decoration URL 1 to 5).
    std::array<std::string, kDecorations> decorationUrls;
    // Used where the decoration URL of the same place is empty.
    std::array<std::string, kDecorations> fallbackUrls;
    int currType = kAllTypes;
    int pageIndex = 0;

private:
    bool passes(const YiGuiImg& item) const;
};

#pragma once

#include <array>

// The seven category tabs of a wardrobe, in order: the tab buttons, the category each one shows
// (6 all, 0 unclassified) and the child label of each button that shows its count.
struct WardrobeCategories {
    static constexpr int kTabCount = 7;
    static constexpr std::array<const char*, kTabCount> kTabButtons = {
        "Button_quanbu", "Button_shangyi", "Button_kuzi",      "Button_qunzi",
        "Button_xiezi",  "Button_danpin",  "Button_weifenlei",
    };
    static constexpr std::array<int, kTabCount> kFilters = {6,      800020, 800023, 800024,
                                                            800027, 800059, 0};
    static constexpr const char* kCountLabel = "Label_62_0";

    static bool isTab(int index) { return index >= 0 && index < kTabCount; }
};

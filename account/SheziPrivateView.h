#pragma once

#include <vector>

#include "app/ViewBase.h"

class PrivateSetting;

// Privacy (view 41): who may see the wardrobe, the outfit diaries, the profile and the follows,
// kept on the server. The celebrity edition offers only the last two.
class SheziPrivateView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_yinsishezhi/2_NewUi_yinsishezhi.ExportJson";
    static constexpr size_t kShownSwitches = 4;
    enum Tag { kTagWardrobe = 2, kTagDiary = 3, kTagProfile = 4, kTagFollows = 5 };

    explicit SheziPrivateView(int viewId);

    void onEnter() override;
    void onExit() override;

    void updateSwitch();
    const std::vector<bool>& flags() const { return m_flags; }

private:
    void toggle(size_t index);
    void hideWardrobeRows();
    void onPrivateSetting(const PrivateSetting& setting);

    std::vector<bool> m_flags = std::vector<bool>(5, false);
};

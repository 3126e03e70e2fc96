#pragma once

#include "app/BottomNavView.h"

// The bottom tab bar of the celebrity edition: orders, fans (for accounts with the fans
// permission) and the my page.
class BottomNavMingrenView : public BottomNavView {
public:
    static constexpr const char* kLayout = "NewUi_MingXing_bottom/NewUi_MingXing_bottom.ExportJson";
    static constexpr const char* kNoAuthorityText = "无此权限";
    static constexpr float kNoAuthoritySeconds = 1.0f;

    explicit BottomNavMingrenView(int viewId);

    void onExit() override;

protected:
    void openTab(int tag) override;
};

#pragma once

#include "app/ViewBase.h"

// The stylist's shop menu (view 82): order management for everybody, sub-accounts, fans
// management and the shop profile for accounts holding their rights.
class DarenShopGMView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_wodedarendianpu/2_NewUi_wodedarendianpu.ExportJson";
    static constexpr const char* kNoRightText = "无访问权限";
    static constexpr int kEntries = 4;

    explicit DarenShopGMView(int viewId);

    void onEnter() override;

    // Entry 1 to 4, as "Panel_1" to "Panel_4" open it.
    static void openEntry(int entry);
};

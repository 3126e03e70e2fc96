#pragma once

#include "app/ViewBase.h"

// What becoming a celebrity means (view 76), with one button to the celebrity application.
class WoshiMingRenView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_woshimingrenshuoming/2_NewUi_woshimingrenshuoming.ExportJson";
    static constexpr int kTagApply = 2;

    explicit WoshiMingRenView(int viewId);

    void onEnter() override;
};

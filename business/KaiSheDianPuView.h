#pragma once

#include "app/ViewBase.h"

// The open-a-shop entry (view 50): apply as a celebrity or as a stylist.
class KaiSheDianPuView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_tongwangdarenzhilu/2_NewUi_tongwangdarenzhilu.ExportJson";
    enum Tag { kTagCelebrity = 2, kTagStylist = 3, kTagStylistToo = 4 };

    explicit KaiSheDianPuView(int viewId);

    void onEnter() override;
};

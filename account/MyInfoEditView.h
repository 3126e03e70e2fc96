#pragma once

#include "app/ViewBase.h"

// The single-field editor (view 23), which no screen opens: one field, a price or a text, whose
// value the back button writes into the label named by myinfoeditopr.
class MyInfoEditView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_xihuanpingpai/2_NewUi_xihuanpingpai.ExportJson";

    explicit MyInfoEditView(int viewId);

    void onEnter() override;
};

#pragma once

#include "app/ViewBase.h"

// The feedback menu (view 42): to the suggestion form and to the about page.
class AboutYiJiangView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_yijianfankui/2_NewUi_yijianfankui.ExportJson";
    enum Tag { kTagAdvice = 2, kTagAbout = 3 };

    explicit AboutYiJiangView(int viewId);

    void onEnter() override;
};

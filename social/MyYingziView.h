#pragma once

#include "app/ViewBase.h"

// The shadow service page (view 13): a chat with the service and the paid photo, which starts
// with the choice of a city. The bottom bar shows its third tab.
class MyYingziView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_yingzifuwu/2_NewUi_yingzifuwu.ExportJson";
    enum Tag { kTagChat = 1, kTagPaidPhoto = 2 };
    static constexpr int kShadowTab = 3;

    explicit MyYingziView(int viewId);

    void onEnter() override;
};

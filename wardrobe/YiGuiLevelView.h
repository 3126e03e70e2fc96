#pragma once

#include "app/ScreenKeysOff.h"
#include "app/ViewBase.h"

// The explanation of wardrobe levels (panel 107), shown over another user's wardrobe; the
// screen below does not take the back key while it is shown.
class YiGuiLevelView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_yiguidengjishuoming/2_NewUi_yiguidengjishuoming.ExportJson";

    explicit YiGuiLevelView(int viewId);

    void onEnter() override;
    void onExit() override;
    // Closes the panel.
    void onBackKey() override;

private:
    ScreenKeysOff m_screenKeys;
};

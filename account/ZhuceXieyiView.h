#pragma once

#include "app/ScreenKeysOff.h"
#include "app/ViewBase.h"

// The registration service agreement (panel 101) over the current screen, which does not take
// the back key while it is open.
class ZhuceXieyiView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_User_zelvorzhucefuwuxieyi/2_NewUi_User_zelvorzhucefuwuxieyi.ExportJson";
    enum Tag { kTagClose = 1 };

    explicit ZhuceXieyiView(int viewId);
    ~ZhuceXieyiView() override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

private:
    ScreenKeysOff m_screenKeys;
};

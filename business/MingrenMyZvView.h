#pragma once

#include "app/ViewBase.h"

// The celebrity edition's my page (view 21): profile manager, sub-accounts, account, settings
// and messages, with the bottom bar.
class MingrenMyZvView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_mingren_wodezelvor/2_NewUi_mingren_wodezelvor.ExportJson";
    static constexpr const char* kNoRightText = "无此权限";
    enum Tag { kTagProfile = 2, kTagSubAccounts = 3, kTagAccount = 4, kTagSettings = 5 };
    static constexpr int kUserEditionTab = 4;
    static constexpr int kCelebrityTab = 3;

    explicit MingrenMyZvView(int viewId);

    void onEnter() override;
};

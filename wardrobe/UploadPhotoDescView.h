#pragma once

#include "app/ScreenKeysOff.h"
#include "app/ViewBase.h"

// The rules for garment photos (panel 55), shown over the first step of the stylist
// certification; the screen below does not take the back key while it is shown.
class UploadPhotoDescView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "NewUi_Shangchuanzhaopianguizeshuoming/NewUi_Shangchuanzhaopianguizeshuoming.ExportJson";
    static constexpr int kTagBack = 1;

    explicit UploadPhotoDescView(int viewId);

    void onEnter() override;
    void onExit() override;
    // The back key closes the panel, as its back button does.
    void onBackKey() override;

private:
    ScreenKeysOff m_screenKeys;
};

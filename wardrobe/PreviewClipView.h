#pragma once

#include "app/ViewBase.h"

// The cut-out on its own (view 60), as the editor saved it; "next" goes on to replacing the
// garment's picture. Both controls act as soon as they are pressed.
class PreviewClipView : public ViewBase {
public:
    static constexpr const char* kLayout = "NewUi_Yigui_yulan/NewUi_Yigui_yulan.ExportJson";

    explicit PreviewClipView(int viewId);

    void onEnter() override;
};

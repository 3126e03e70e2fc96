#pragma once

#include "app/ViewBase.h"

class ResponseResult;

// Confirms the cut-out (view 68) and uploads it in place of the current garment's picture; on
// success the cut-out screens leave the history and the screen that opened the editor is back.
class EditYifuImgResView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_Yigui_tupianchuli/2_NewUi_Yigui_tupianchuli.ExportJson";
    static constexpr const char* kUploadingText = "上传中";
    static constexpr const char* kFailedText = "覆盖失败";

    explicit EditYifuImgResView(int viewId);

    void onEnter() override;
    void onExit() override;

    void upload();
    void onUploadBack(const ResponseResult& result);
};

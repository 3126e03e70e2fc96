#pragma once

#include <string>

#include "app/ViewBase.h"

namespace tv {
class Widget;
}  // namespace tv

// A garment was uploaded (view 72): add another from the camera or the album, book the paid
// photo service, or go back to the screen that started adding clothes. Like the upload screen it
// never stays in the navigation history.
class UploadYifuSuccessView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_shangchuanchenggong/2_NewUi_shangchuanchenggong.ExportJson";
    static constexpr const char* kPhotoTimer = "onDelayBack";
    static constexpr float kPhotoDelay = 1.0f;

    explicit UploadYifuSuccessView(int viewId);

    void onEnter() override;
    void onExit() override;

    void onPaiZhaoSuccess(const std::string& path);
    void onDelayBack(float elapsed);

private:
    void bindControls();

    std::string m_photoPath;
    tv::Widget* m_donePanel = nullptr;
    tv::Widget* m_addPanel = nullptr;
};

#pragma once

#include "app/ViewBase.h"

// The older add-clothes screen (view 36): a photo from the album or the camera goes straight to
// the cut-out editor. The bottom bar shows the wardrobe tab.
class UploadYiFuView : public ViewBase {
public:
    static constexpr const char* kLayout = "NewUi_Shangchuanfushi/NewUi_Shangchuanfushi.ExportJson";
    static constexpr const char* kPhotoTimer = "onDelayBack";
    static constexpr float kPhotoDelay = 1.0f;
    static constexpr int kWardrobeTab = 2;
    enum Tag { kTagBack = 1, kTagAlbum = 2, kTagCamera = 3 };

    explicit UploadYiFuView(int viewId);

    void onEnter() override;
    void onExit() override;

    void onDelayBack(float elapsed);

private:
    void onPhotoPicked(const std::string& path);
};

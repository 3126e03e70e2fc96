#pragma once

#include <string>

#include "app/ViewBase.h"

namespace tv {
class ImageView;
class Widget;
}  // namespace tv

class ResponseResult;

// The photo about to become a garment (view 71), opened with its local path: shown, retaken,
// uploaded as an unclassified garment, and on success followed by the upload-done screen; a
// refused or failed upload offers the retry. It never stays in the navigation history, so going
// back returns to the screen that started adding clothes.
class UploadYifuResView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_zhaopian/2_NewUi_zhaopian.ExportJson";
    static constexpr const char* kUploadingText = "上传中";
    static constexpr const char* kPhotoTimer = "onDelayBack";
    static constexpr float kPhotoDelay = 1.0f;
    static constexpr int kUnclassified = 0;

    explicit UploadYifuResView(int viewId);

    // Takes this screen and the upload-done screen out of the navigation history.
    static void leaveHistory();

    void onEnter() override;
    void onExit() override;
    // Back, and out of the history.
    void onBackKey() override;

    void onUploadBack(const ResponseResult& result);
    // The upload's transfer failed: no answer comes.
    void onUploadFailed();
    void onPaiZhaoSuccess(const std::string& path);
    void onDelayBack(float elapsed);

    const std::string& photoPath() const { return m_photoPath; }

private:
    void bindControls();
    void upload(tv::Widget* panel);
    void showPhoto(const std::string& path);

    std::string m_photoPath;
    tv::ImageView* m_photo = nullptr;
    tv::Widget* m_choicePanel = nullptr;
    tv::Widget* m_againPanel = nullptr;
};

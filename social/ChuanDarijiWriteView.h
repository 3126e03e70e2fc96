#pragma once

#include <string>

#include "app/ScreenKeysOff.h"
#include "app/ViewBase.h"

namespace tv {
class TextField;
}  // namespace tv

// The second step of a new outfit diary (panel 81, over the composer): the chosen garments as a
// nine-grid, one real-life photo from the camera or the album, a text of up to 200 characters,
// and the publish button, which sends everything as one upload.
class ChuanDarijiWriteView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_xinjianrizhi2/2_NewUi_xinjianrizhi2.ExportJson";
    static constexpr int kMaxTextChars = 200;
    static constexpr const char* kTextTitle = "穿搭日记";
    static constexpr float kPhotoDelay = 1.0f;
    static constexpr const char* kPhotoTimer = "onDelayBack";
    static constexpr const char* kTextPanelTimer = "watchTextPanel";

    explicit ChuanDarijiWriteView(int viewId);
    ~ChuanDarijiWriteView() override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    const std::string& pickedPath() const { return m_pickedPath; }
    bool hasPhoto() const { return m_hasPhoto; }
    std::string diaryText() const;

private:
    void bindText();
    void muteWhileTextPanelOpen();
    void bindPhoto();
    void showChooser(bool shown);
    void onPhotoPicked(const std::string& path);
    void onDelayBack();

    std::string m_pickedPath;
    bool m_hasPhoto = false;
    tv::TextField* m_text = nullptr;
    // While the panel is open the device back key closes it, not the composer beneath.
    ScreenKeysOff m_screenKeys;
};

#pragma once

#include <string>

#include "app/ScreenKeysOff.h"
#include "app/ViewBase.h"

namespace tv {
class ImageView;
}  // namespace tv

// One garment's picture enlarged (panel 112), opened with the picture's address: the picture
// fills the panel's width or height and keeps its proportions. Only JPEG and PNG addresses are
// shown. The screen below does not take the back key while the panel is shown.
class FangdaYiFuView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_fangda/2_NewUi_fangda.ExportJson";

    explicit FangdaYiFuView(int viewId);

    void onEnter() override;
    void onExit() override;
    void onLoadComplete(tv::EventCustom* event) override;
    void loadImage(tv::ImageView* widget, const std::string& url) override;
    // Closes the panel.
    void onBackKey() override;

    // Fits the widget to its picture's proportions inside its current size.
    static void reSize(tv::ImageView* widget);
    // Whether the address ends in a ".jpg" or ".png" piece.
    static bool isShownPicture(const std::string& url);

    tv::ImageView* picture() const { return m_picture; }

private:
    bool isWaiting(const std::string& url) const;

    ScreenKeysOff m_screenKeys;
    tv::ImageView* m_picture = nullptr;
};

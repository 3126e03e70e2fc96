#pragma once

#include <string>

#include "app/ViewBase.h"
#include "wardrobe/LongPressWatch.h"

namespace tv {
class ImageView;
}  // namespace tv

// What the body show and the head show share: a full-screen picture that keeps its proportions
// inside the box its layout gives it, and a menu that a long press on the picture opens.
class PictureShowView : public ViewBase {
public:
    static constexpr const char* kPressTimer = "longPressCheck";
    static constexpr const char* kKept = "保存成功";
    static constexpr const char* kKeepFailed = "保存失败";

    // Only jpg and png pictures; a full-screen one is fitted once it shows.
    void loadImage(tv::ImageView* image, const std::string& url) override;
    void onLoadComplete(tv::EventCustom* event) override;

    const LongPressWatch& press() const { return m_press; }
    tv::Widget* menu() const { return m_menu; }

    // The picture's proportions inside the image's box: the box is narrowed on one side.
    static void reSize(tv::ImageView* image);

protected:
    using ViewBase::loadImage;

    explicit PictureShowView(int viewId) : ViewBase(viewId) {}

    // The long press on `picture` opens the menu.
    void watchPress(tv::Widget* picture);
    void startPressTimer();
    void setMenu(tv::Widget* menu) { m_menu = menu; }
    void hideMenu();
    // Keeps a copy of the picture of `url`, and tells whether that worked.
    void keepPicture(const std::string& url);
    virtual bool isFullScreen(const tv::ImageView* image) const = 0;

private:
    LongPressWatch m_press;
    tv::Widget* m_menu = nullptr;
};

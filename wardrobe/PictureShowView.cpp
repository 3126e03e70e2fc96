/*
 * Loads pictures from the image cache when they are there and otherwise through the base class,
 * fitting full-screen ones as soon as their texture is set. A cached picture is fitted inside
 * loadImage(), a downloaded one in onLoadComplete(). Touches on the watched picture feed the press
 * watcher, and a scheduled timer asks it whether the menu is due.
 */
#include "wardrobe/PictureShowView.h"

#include "app/TipsManager.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/ui/ImageView.h"
#include "wardrobe/PictureFiles.h"

void PictureShowView::loadImage(tv::ImageView* image, const std::string& url) {
    if (!image || !PictureFiles::isJpgOrPng(url)) return;
    const std::string path = imageCachePath(url);
    tv::Log::info("%s", path.c_str());
    if (tv::FileUtils::getInstance()->isFileExist(path) && image->loadTexture(path)) {
        if (isFullScreen(image)) reSize(image);
        return;
    }
    ViewBase::loadImage(image, url);
}

void PictureShowView::onLoadComplete(tv::EventCustom* event) {
    const char* url = event ? static_cast<const char*>(event->userData()) : nullptr;
    if (!url) return;
    // Copied before the base class handles the event, so the loop does not depend on what that
    // call leaves in the waiting list. Fitting comes afterwards because it needs the new texture's
    // size.
    const auto waiting = waitingWidgets(url);
    ViewBase::onLoadComplete(event);
    for (const auto& image : waiting)
        if (isFullScreen(image.get())) reSize(image.get());
}

void PictureShowView::reSize(tv::ImageView* image) {
    if (!image) return;
    const tv::Size picture = image->textureSize();
    if (picture.width <= 0 || picture.height <= 0) return;
    const tv::Size box = image->contentSize();
    const float aspect = picture.height / picture.width;
    // A 600x600 picture in a 300x400 box has aspect 1; 300 is less than 400, so it becomes
    // 300x300. A 300x600 one has aspect 2; 300 is not less than 200, so it becomes 200x400.
    image->setContentSize(box.width < box.height / aspect
                              ? tv::Size(box.width, aspect * box.width)
                              : tv::Size(box.height / aspect, box.height));
}

void PictureShowView::watchPress(tv::Widget* picture) {
    if (!picture) return;
    picture->addTouchEventListener(
        [this](tv::Widget*, tv::TouchEventType type) { m_press.onTouch(type); });
    picture->setTouchEnabled(true);
}

void PictureShowView::startPressTimer() {
    schedule(
        [this](float dt) {
            if (m_press.tick(dt) && m_menu) m_menu->setVisible(true);
        },
        kPressTimer, LongPressWatch::kTickSeconds);
}

void PictureShowView::hideMenu() {
    if (m_menu) m_menu->setVisible(false);
}

void PictureShowView::keepPicture(const std::string& url) {
    TipsManager::getInstance()->showFloatMsg(PictureFiles::keep(url) ? kKept : kKeepFailed);
    hideMenu();
}

/*
 * Shows one picture in a panel, taking it from the local cache when it can and otherwise leaving
 * the download to the base class. Both paths end in reSize(): loadImage() calls it at once for a
 * cached file, onLoadComplete() once the download has arrived. The panel holds the screen keys
 * from onEnter() to onExit().
 */
#include "wardrobe/FangdaYiFuView.h"

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/ui/ImageView.h"

FangdaYiFuView::FangdaYiFuView(int viewId) : ViewBase(viewId) {}

void FangdaYiFuView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    m_screenKeys.take();
    m_picture = find<tv::ImageView>("Image_2");
    if (!m_picture) return;
    m_picture->setVisible(true);
    loadImage(m_picture, value().asString());
}

void FangdaYiFuView::onExit() {
    m_screenKeys.give();
    ViewBase::onExit();
}

void FangdaYiFuView::onBackKey() {
    ViewManger* views = ViewManger::getInstance();
    // Hides the panel only while the manager still has this very object under the id.
    if (views->getPanel(viewId()) == this) views->hidePanel(viewId());
}

bool FangdaYiFuView::isShownPicture(const std::string& url) {
    // The comparison is case-sensitive and takes the text after the last dot, so "a.b.png" passes,
    // while "a.PNG" and "a.png?x=1" do not.
    const std::vector<std::string> pieces = splitStr(url, ".");
    if (pieces.size() < 2) return false;
    return pieces.back() == "jpg" || pieces.back() == "png";
}

void FangdaYiFuView::loadImage(tv::ImageView* widget, const std::string& url) {
    if (!widget || url.empty() || !isShownPicture(url)) return;
    const std::string path = imageCachePath(url);
    if (tv::FileUtils::getInstance()->isFileExist(path) && widget->loadTexture(path)) {
        tv::Log::info("%s", path.c_str());
        if (widget == m_picture) reSize(widget);
        return;
    }
    // Not cached (or no longer readable): the base class waits for one download per address.
    ViewBase::loadImage(widget, url);
}

bool FangdaYiFuView::isWaiting(const std::string& url) const {
    for (const auto& widget : waitingWidgets(url)) {
        if (widget.get() == m_picture) return true;
    }
    return false;
}

void FangdaYiFuView::onLoadComplete(tv::EventCustom* event) {
    // The event carries the address as a C string.
    const auto* url = event ? static_cast<const char*>(event->userData()) : nullptr;
    // Asked before the base class handles the event, because afterwards the widget may no longer
    // be listed as waiting.
    const bool fitPicture = url && m_picture && isWaiting(url);
    ViewBase::onLoadComplete(event);
    if (fitPicture && m_picture->picture().isLoaded()) reSize(m_picture);
}

void FangdaYiFuView::reSize(tv::ImageView* widget) {
    if (!widget) return;
    const tv::Size picture = widget->picture().naturalSize();
    const tv::Size box = widget->contentSize();
    if (picture.width <= 0 || picture.height <= 0) return;
    const float aspect = picture.height / picture.width;
    // A 300 x 600 picture in a 600 x 800 box has aspect 2 and becomes 400 x 800; a square one is
    // limited by the width and becomes 600 x 600.
    if (box.width < box.height / aspect) {
        widget->setContentSize(tv::Size(box.width, aspect * box.width));
    } else {
        widget->setContentSize(tv::Size(box.height / aspect, box.height));
    }
}

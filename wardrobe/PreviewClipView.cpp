/*
 * Reloads the saved cut-out from disk, shows it fitted, and wires two controls that react to the
 * start of a touch.
 */
#include "wardrobe/PreviewClipView.h"

#include <functional>

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextureCache.h"
#include "wardrobe/ClipFile.h"

namespace {

// Runs the action on the Began event, without waiting for the finger to lift. The listener owns
// the moved action, so it outlives this call; a missing widget is skipped.
void onPress(tv::Widget* widget, std::function<void()> action) {
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener(
        [action = std::move(action)](tv::Widget*, tv::TouchEventType type) {
            if (type == tv::TouchEventType::Began) action();
        });
}

}  // namespace

PreviewClipView::PreviewClipView(int viewId) : ViewBase(viewId) {}

void PreviewClipView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    const std::string path = ClipFile::path();
    // An earlier cut-out's picture must not be shown again.
    if (tv::FileUtils::getInstance()->isFileExist(path))
        tv::TextureCache::getInstance()->reload(path);
    if (auto* picture = find<tv::ImageView>("Image_yifu")) {
        loadExitsImg(picture, path);
        // Fits the picture only if the widget now carries the cut-out's own texture; if another
        // picture is in place, its size is left alone.
        if (picture->textureName() == path) fitImageView(picture);
    }
    onPress(find("Panel_daohang/Btn_back"), [this] { onBackKey(); });
    onPress(find("Panel_daohang/Label_yulan"),
            [] { ViewManger::getInstance()->showView(ViewId::EditYifuImgResView); });
}

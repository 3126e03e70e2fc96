/*
 * Fills both full-screen pictures with one user's head preview and remembers its address for the
 * keep button. The answer handler is registered before queryHeadShow is called, so even an
 * immediate answer finds it. Until that answer arrives m_shownUrl is empty.
 */
#include "wardrobe/HeadShowView.h"

#include "app/GlobalUtils.h"
#include "platform/ui/ImageView.h"
#include "protocol/HeadShowHandler.h"
#include "protocol/HeadShowRes.h"
#include "protocol/NetHttp.h"

HeadShowView::HeadShowView(int viewId) : PictureShowView(viewId) {}

HeadShowView::~HeadShowView() = default;

bool HeadShowView::isFullScreen(const tv::ImageView* image) const {
    // The null check comes first because both members are null until onEnter has found them, and a
    // null image would otherwise compare equal to them.
    return image && (image == m_picture || image == m_preview);
}

void HeadShowView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // The back button has no tag: tag 1 is the keep button here.
    onTap(find(kBackButton), [this] { onBackKey(); });
    bindClick("Panel_main4/Button_tousu", kTagKeep, [this] { keepPicture(m_shownUrl); });
    bindClick("Panel_main4/Button_quxiao", kTagCancel, [this] { hideMenu(); });
    setMenu(find("Panel_main4"));
    m_picture = find<tv::ImageView>("Image_1");
    m_preview = find<tv::ImageView>("Image_2");
    watchPress(m_picture);
    watchPress(m_preview);
    if (m_preview) m_preview->setVisible(true);
    startPressTimer();
    listen(HeadShowHandler::kHeadShowInfoBack,
           [this](const HeadShowRes& show) { onHeadShowBack(show); });
    m_userId = value().asInt();
    NetHttp::getInstance()->queryHeadShow(m_userId);
}

void HeadShowView::onExit() {
    // The press timer and the answer handler both reach into this view, so they stop before the
    // base class leaves.
    unschedule(kPressTimer);
    stopListening();
    ViewBase::onExit();
}

// The photo text of the answer is not shown; both pictures show the preview.
void HeadShowView::onHeadShowBack(const HeadShowRes& show) {
    loadImage(m_preview, show.preview);
    loadImage(m_picture, show.preview);
    m_shownUrl = show.preview;
}

/*
 * Builds the screen and then waits for the order's data to arrive. onEnter binds the buttons,
 * starts the press timer and asks the server for the order given by the view's value. The reply
 * reaches onBodyShowBack, which fills the picture, the title and m_imageUrl. Keep and share read
 * m_imageUrl when they are pressed, so they act on what the last reply brought.
 */
#include "wardrobe/BodyShowView.h"

#include "app/GlobalUtils.h"
#include "app/ShareGlue.h"
#include "platform/ui/ImageView.h"
#include "protocol/BodyShowHandler.h"
#include "protocol/BodyShowRes.h"
#include "protocol/NetHttp.h"

BodyShowView::BodyShowView(int viewId) : PictureShowView(viewId) {}

BodyShowView::~BodyShowView() = default;

// A null image never counts as full screen, even while m_picture is itself still null.
bool BodyShowView::isFullScreen(const tv::ImageView* image) const {
    return image && image == m_picture;
}

void BodyShowView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kTagBack, [this] { onBackKey(); });
    bindClick("Panel_main4/Button_baocun", kTagKeep, [this] { keepPicture(m_imageUrl); });
    bindClick("Panel_main4/Button_quxiao", kTagCancel, [this] { hideMenu(); });
    bindClick("Panel_main4/Button_fenxiang", kTagShare, [this] {
        hideMenu();
        shareButtonClick(m_imageUrl);
    });
    setMenu(find("Panel_main4"));
    m_picture = find<tv::ImageView>("Image_quanping");
    if (m_picture) m_picture->setVisible(true);
    watchPress(m_picture);
    startPressTimer();
    // The listener is registered before the query goes out, so a quick reply still finds it.
    listen(BodyShowHandler::kBodyShowInfoBack,
           [this](const BodyShowRes& show) { onBodyShowBack(show); });
    m_orderId = value().asString();
    NetHttp::getInstance()->queryBodyShow(m_orderId);
    m_imageUrl.clear();
}

void BodyShowView::onExit() {
    // The timer and the listener call back into this view, so both stop before the base class
    // leaves.
    unschedule(kPressTimer);
    stopListening();
    ViewBase::onExit();
}

void BodyShowView::onBodyShowBack(const BodyShowRes& show) {
    loadImage(m_picture, show.imageUrl);
    m_imageUrl = show.imageUrl;
    setText("Panel_daohang/Label_biaoti", show.date);
}

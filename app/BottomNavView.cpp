#include "app/BottomNavView.h"

#include <string>

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"

namespace {

// clang-format off
constexpr BottomNavView::TabIcon kUserTabs[] = {
    {"bottom1_normal.png", "bottom1_over.png"},
    {"bottom5_normal.png", "bottom5_over.png"},
    {"bottom6_normal.png", "bottom6_over.png"},
    {"bottom3_normal.png", "bottom3_over.png"},
    {"bottom111_normal.png", "bottom111_over.png"},
};
// clang-format on

constexpr int kHomeView = 3;
constexpr int kLoginView = 1;
constexpr int kWardrobeView = 35;
constexpr int kMyPageView = 20;

enum UserTab { kTabHome = 1, kTabWardrobe, kTabShadow, kTabMyPage, kTabXuanCaiQuan };

}  // namespace

BottomNavView::BottomNavView(int viewId) : ViewBase(viewId) {}

void BottomNavView::setCurrPage(int page) {
    if (page == m_currPage) return;
    m_currPage = page;
    drawIcons(kUserTabs);
}

void BottomNavView::initPage() {
    if (m_currPage > 0) drawIcons(kUserTabs);
}

void BottomNavView::onClickHandler(tv::Widget* sender, tv::TouchEventType type) {
    const int tag = tappedTab(sender, type);
    if (tag > 0) openTab(tag);
}

void BottomNavView::openTab(int tag) {
    ViewManger* views = ViewManger::getInstance();
    switch (tag) {
        case kTabHome:
            views->showView(kHomeView);
            return;
        case kTabWardrobe:
            views->showView(DataCenter::getInstance()->checkLogin() ? kWardrobeView : kLoginView);
            return;
        case kTabShadow:
            ApiDelegate::getInstance()->doShadowInstance();
            return;
        case kTabMyPage:
            views->showView(DataCenter::getInstance()->checkLogin() ? kMyPageView : kLoginView);
            return;
        case kTabXuanCaiQuan:
            ApiDelegate::getInstance()->doXuanCaiQuan();
            return;
        default:
            return;
    }
}

// The bar takes neither picture results nor the back key, so it skips the view's own entry.
void BottomNavView::onEnter() {
    tv::Node::onEnter();
    bindTabs(kLayout, kUserTabs);
    initPage();
}

void BottomNavView::onExit() { ViewBase::onExit(); }

void BottomNavView::bindTabs(const char* layoutFile, std::span<const TabIcon> icons) {
    if (!m_rootWidget && !createRootWidget(layoutFile)) return;
    for (size_t i = 1; i <= icons.size(); ++i) {
        tv::Widget* tab = getWidget("Panel_" + std::to_string(i));
        if (!tab) continue;
        tab->addTouchEventListener(
            [this](tv::Widget* sender, tv::TouchEventType type) { onClickHandler(sender, type); });
        addTempChild(tab, static_cast<int>(i));
    }
    setFullHorizontal(m_rootWidget);
}

void BottomNavView::drawIcons(std::span<const TabIcon> icons) {
    for (size_t i = 1; i <= icons.size(); ++i) {
        tv::Widget* tab = getTempChild(static_cast<int>(i));
        auto* icon = tab ? getWidgetAs<tv::ImageView>(tab->name(), "Image_11") : nullptr;
        if (!icon) continue;
        const TabIcon& pictures = icons[i - 1];
        icon->loadTexture(static_cast<int>(i) == m_currPage ? pictures.current : pictures.normal);
    }
}

int BottomNavView::tappedTab(tv::Widget* sender, tv::TouchEventType type) const {
    if (type != tv::TouchEventType::Ended) return -1;
    const int tag = getTagTempChild(sender);
    return tag == m_currPage ? -1 : tag;
}

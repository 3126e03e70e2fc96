/*
 * Runs a tab bar whose layout and icons come from the constructor, so a derived bar only supplies
 * its own table and openTab. Entering the scene builds the widgets once and binds each panel to a
 * tag; a finished touch reads that tag back and passes it to openTab. Opening a tab does not move
 * the highlight: that happens when setCurrPage is called.
 */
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

enum UserTab { kTabHome = 1, kTabWardrobe, kTabShadow, kTabMyPage, kTabXuanCaiQuan };

// The screen behind a tab that needs a logged-in user, or the login.
int loggedInOrLogin(int viewId) {
    // checkLogin does more than test: for a logged-in user it also makes the stored id the current
    // one.
    return DataCenter::getInstance()->checkLogin() ? viewId : ViewId::LoginView;
}

}  // namespace

BottomNavView::BottomNavView(int viewId) : BottomNavView(viewId, kLayout, kUserTabs) {}

// The span and the layout pointer only refer to the caller's data, which must outlive the bar;
// static tables meet this.
BottomNavView::BottomNavView(int viewId, const char* layoutFile, std::span<const TabIcon> icons)
    : ViewBase(viewId), m_layoutFile(layoutFile), m_icons(icons) {}

void BottomNavView::setCurrPage(int page) {
    if (page == m_currPage) return;
    m_currPage = page;
    drawIcons();
}

void BottomNavView::initPage() {
    // The values -1 (no tab chosen yet) and 0 both mean that there is nothing to highlight.
    if (m_currPage > 0) drawIcons();
}

void BottomNavView::onClickHandler(tv::Widget* sender, tv::TouchEventType type) {
    if (type != tv::TouchEventType::Ended) return;
    const int tag = getTagTempChild(sender);
    if (tag > 0 && tag != m_currPage) openTab(tag);
}

void BottomNavView::openTab(int tag) {
    ViewManger* views = ViewManger::getInstance();
    switch (tag) {
        case kTabHome:
            views->showView(ViewId::FirstPageView);
            return;
        case kTabWardrobe:
            views->showView(loggedInOrLogin(ViewId::YiGuiView));
            return;
        case kTabShadow:
            // This tab and kTabXuanCaiQuan call ApiDelegate directly, without the login check made
            // for the wardrobe and my page tabs.
            ApiDelegate::getInstance()->doShadowInstance();
            return;
        case kTabMyPage:
            views->showView(loggedInOrLogin(ViewId::MyZvView));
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
    // On a later entry the root widget already exists, so nothing is bound twice. If the layout
    // cannot be created, binding is skipped and the next entry tries again.
    if (!rootWidget() && createRootWidget(m_layoutFile)) {
        // Tags run from 1 to the icon count, so five icons bind Panel_1 to Panel_5; the layout's
        // panel names must follow this numbering.
        for (int tag = 1; tag <= static_cast<int>(m_icons.size()); ++tag) {
            tv::Widget* tab = find("Panel_" + std::to_string(tag));
            bindClick(tab, tag, {});  // onClickHandler reads the tag
        }
        setFullHorizontal(rootWidget());
    }
    initPage();
}

void BottomNavView::drawIcons() {
    for (int tag = 1; tag <= static_cast<int>(m_icons.size()); ++tag) {
        // Tags start at 1 and the table at 0: tag 3 uses m_icons[2].
        const TabIcon& pictures = m_icons[static_cast<size_t>(tag - 1)];
        setPicture(getTempChild(tag), "Image_11",
                   tag == m_currPage ? pictures.current : pictures.normal);
    }
}

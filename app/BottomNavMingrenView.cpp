#include "app/BottomNavMingrenView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"

namespace {

// clang-format off
constexpr BottomNavView::TabIcon kMingrenTabs[] = {
    {"dingdan2.png", "dingdan.png"},
    {"fensi2.png", "fensi.png"},
    {"wode2.png", "wode.png"},
};
// clang-format on

constexpr int kOrderManagementView = 91;
constexpr int kFansManagementView = 58;
constexpr int kMingrenMyPageView = 21;

enum MingrenTab { kTabOrders = 1, kTabFans, kTabMyPage };

}  // namespace

BottomNavMingrenView::BottomNavMingrenView(int viewId) : BottomNavView(viewId) {}

void BottomNavMingrenView::setCurrPage(int page) {
    if (page == m_currPage) return;
    m_currPage = page;
    drawIcons(kMingrenTabs);
}

void BottomNavMingrenView::initPage() {
    if (m_currPage > 0) drawIcons(kMingrenTabs);
}

void BottomNavMingrenView::onClickHandler(tv::Widget* sender, tv::TouchEventType type) {
    const int tag = tappedTab(sender, type);
    if (tag > 0) openTab(tag);
}

void BottomNavMingrenView::openTab(int tag) {
    ViewManger* views = ViewManger::getInstance();
    switch (tag) {
        case kTabOrders:
            views->showView(kOrderManagementView);
            return;
        case kTabFans:
            if (DataCenter::getInstance()->hasAuthority(DataCenter::kAuthFans)) {
                views->showView(kFansManagementView);
            } else {
                TipsManager::getInstance()->showMessageBox(a2u(kNoAuthorityText),
                                                           kNoAuthoritySeconds);
            }
            return;
        case kTabMyPage:
            views->showView(kMingrenMyPageView);
            return;
        default:
            return;
    }
}

void BottomNavMingrenView::onEnter() {
    tv::Node::onEnter();
    bindTabs(kLayout, kMingrenTabs);
    initPage();
}

void BottomNavMingrenView::onExit() {
    m_currPage = 0;
    ViewBase::onExit();
}

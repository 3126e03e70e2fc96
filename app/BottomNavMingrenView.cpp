/*
 * Gives the inherited tab bar three tabs and their targets. The base class draws the icons and
 * filters touches, and calls openTab only for a positive tag that is not the current tab. Tab
 * numbers start at 1 and follow the rows of kMingrenTabs.
 */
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

enum MingrenTab { kTabOrders = 1, kTabFans, kTabMyPage };

}  // namespace

BottomNavMingrenView::BottomNavMingrenView(int viewId)
    : BottomNavView(viewId, kLayout, kMingrenTabs) {}

void BottomNavMingrenView::openTab(int tag) {
    ViewManger* views = ViewManger::getInstance();
    switch (tag) {
        case kTabOrders:
            views->showView(ViewId::OrderGMView);
            return;
        case kTabFans:
            // A refusal leaves m_currPage as it was, so a further tap on this tab checks the
            // permission again.
            if (DataCenter::getInstance()->hasAuthority(DataCenter::kAuthFans)) {
                views->showView(ViewId::FansManagerView);
            } else {
                TipsManager::getInstance()->showMessageBox(a2u(kNoAuthorityText),
                                                           kNoAuthoritySeconds);
            }
            return;
        case kTabMyPage:
            views->showView(ViewId::MingrenMyZvView);
            return;
        default:
            return;
    }
}

void BottomNavMingrenView::onExit() {
    // Zero matches no tab. If the bar leaves on tab 2, a later setCurrPage(2) counts as a change
    // and redraws.
    m_currPage = 0;
    BottomNavView::onExit();
}

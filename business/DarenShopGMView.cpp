/*
 * Builds a menu whose panels lead to other views through AuthorityGate. A table gives each entry
 * its right and view id, and the static openEntry can be called without the screen.
 */
#include "business/DarenShopGMView.h"

#include <string>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "business/AuthorityGate.h"

namespace {

struct Entry {
    int authority;
    int viewId;
};

// "Panel_1" to "Panel_4" in order.
constexpr Entry kShopEntries[DarenShopGMView::kEntries] = {
    {AuthorityGate::kNoRight, ViewId::OrderGMView},
    {DataCenter::kAuthSubAccounts, ViewId::SubAccountGMView},
    {DataCenter::kAuthFans, ViewId::FansManagerView},
    {DataCenter::kAuthFans, ViewId::DianpuziliaoView},
};

}  // namespace

DarenShopGMView::DarenShopGMView(int viewId) : ViewBase(viewId) {}

void DarenShopGMView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    // The number is captured by value, so each panel keeps its own entry after the loop ends.
    for (int entry = 1; entry <= kEntries; ++entry)
        onTap(find("Panel_" + std::to_string(entry)), [entry] { openEntry(entry); });
}

void DarenShopGMView::openEntry(int entry) {
    // Entries count from 1 and the table from 0, so entry 4 reads index 3.
    if (entry < 1 || entry > kEntries) return;
    const Entry& target = kShopEntries[entry - 1];
    AuthorityGate::open(target.authority, target.viewId, kNoRightText);
}

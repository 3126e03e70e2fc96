/*
 * Runs the account page from entry to exit: it builds the layout, creates the trade record list,
 * binds the buttons and then asks for data. Each account answer arrives through one listener,
 * which refreshes the balance label and passes the record on to the list. The list must exist
 * before the binding, because the tab taps are bound to labels that it supplies. If the layout
 * cannot be created, nothing is bound, listened to or requested.
 */
#include "account/UserAccountView.h"

#include "account/AccountRecordOpener.h"
#include "account/TradeRecordList.h"
#include "app/AppConfig.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "protocol/AccountHandler.h"
#include "protocol/AccountInfoRes.h"

namespace {

constexpr const char* kRechargeEntry = "ScrollView_center/Image_chongzhi";
constexpr const char* kOpenShopButton = "ScrollView_center/Panel_center/Button_37";

}  // namespace

UserAccountView::UserAccountView(int viewId) : ViewBase(viewId) {}

UserAccountView::~UserAccountView() = default;

void UserAccountView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    m_records = std::make_unique<TradeRecordList>(*this, &AccountRecordOpener::open);
    bindEntries();
    // The listener is in place before the first request goes out, so an early answer still finds
    // it.
    listen(AccountHandler::kAccountInfoBack,
           [this](const AccountInfoRes& record) { onUpdataList(record); });
    m_records->requestFirstPage();
}

void UserAccountView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void UserAccountView::bindEntries() {
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    ViewManger* views = ViewManger::getInstance();
    auto* openShop = find<tv::Button>(kOpenShopButton);
    if (isMingrenEdition()) {
        bindClick(kRechargeEntry, kTagWithdraw, [views] { views->showView(ViewId::TiXianView); });
        setText(std::string(kRechargeEntry) + "/Label_neirong", kWithdrawText);
        if (openShop) openShop->setVisible(false);
    } else {
        bindClick(kRechargeEntry, kTagRecharge, [views] { views->showView(ViewId::ChongZiView); });
        bindClick(openShop, kTagOpenShop, [this] { onOpenShop(); });
        // The button stays bound while under review: only its title changes here, and a tap ends
        // in the message of onOpenShop.
        if (openShop && isUnderReview()) openShop->setTitleText(kUnderReviewText);
    }
    for (int tab = 0; tab < TradeRecordList::kTabs; ++tab) {
        // The tabs take consecutive tags from kTagFirstTab: tabs 0, 1 and 2 get 5, 6 and 7. `tab`
        // is captured by value, so each handler keeps its own index.
        bindClick(m_records->tabLabel(tab), kTagFirstTab + tab,
                  [this, tab] { m_records->selectTab(tab); });
    }
}

// A page opened without a value counts as under review.
bool UserAccountView::isUnderReview() const { return value().asInt() == 0; }

void UserAccountView::onOpenShop() {
    if (isUnderReview()) {
        TipsManager::getInstance()->showFloatMsg(kUnderReviewText);
        return;
    }
    ViewManger* views = ViewManger::getInstance();
    views->showView(ViewId::KaiSheDianPuView);
    views->removeFromHistory(ViewId::UserAccountView);
}

void UserAccountView::onUpdataList(const AccountInfoRes& record) {
    // The balance is rewritten on every answer, even when the list then drops the record for
    // belonging to another tab.
    setText("ScrollView_center/Panel_center/Label_jin_e_0", "￥" + std::to_string(record.balance));
    m_records->onRecord(record);
}

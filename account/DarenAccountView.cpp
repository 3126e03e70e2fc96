/*
 * Joins three things on one page: the balance labels, the shop-closing dialogs and a
 * TradeRecordList that runs the tabs. An account answer updates the labels and is then passed on
 * to the list. Closing a shop goes from the button to a confirmation panel, then to a request, and
 * its answer decides between a failure message and the closed panel.
 */
#include "account/DarenAccountView.h"

#include <algorithm>

#include "account/AccountRecordOpener.h"
#include "account/TradeRecordList.h"
#include "app/AppConfig.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "protocol/AccountHandler.h"
#include "protocol/AccountInfoRes.h"
#include "protocol/CommonHandler.h"
#include "protocol/NetHttp.h"

namespace {

constexpr const char* kCenter = "ScrollView_center/Panel_center";

}  // namespace

DarenAccountView::DarenAccountView(int viewId) : ViewBase(viewId) {}

DarenAccountView::~DarenAccountView() = default;

void DarenAccountView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // Created before bindEntries, which asks it for the tab labels; a tapped record is handed to
    // AccountRecordOpener.
    m_records = std::make_unique<TradeRecordList>(*this, &AccountRecordOpener::open);
    bindEntries();
    listen(AccountHandler::kAccountInfoBack,
           [this](const AccountInfoRes& record) { onUpdataList(record); });
    listen(CommonHandler::kCloseStoreInfoBack,
           [this](const int& closed) { onCloseStoreBack(closed); });
    // Requested last, once the listener for its answer is in place.
    m_records->requestFirstPage();
}

void DarenAccountView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void DarenAccountView::bindEntries() {
    ViewManger* views = ViewManger::getInstance();
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("ScrollView_center/Image_chongzhi", kTagRecharge,
              [views] { views->showView(ViewId::ChongZiView); });
    bindClick("ScrollView_center/Image_tixian", kTagWithdraw, [views] {
        if (isMingrenEdition()) {
            views->showView(ViewId::TiXianView);
        } else {
            TipsManager::getInstance()->showMessageBox(kComingSoonText, kMessageSeconds);
        }
    });
    // Kept because the taps and the close answer show and hide them later; each use checks for
    // null in case the layout lacks one.
    m_closePanel = find("Panel_main3");
    m_closedPanel = find("Panel_main2");
    m_closeButton = bindClick(std::string(kCenter) + "/Button_37", kTagCloseShop, [this] {
        if (m_closePanel) m_closePanel->setVisible(true);
    });
    bindClick("Panel_main3/Label_queding", kTagConfirmClose, [this] { onConfirmClose(); });
    bindClick("Panel_main3/Label_quxiao", kTagCancelClose, [this] {
        if (m_closePanel) m_closePanel->setVisible(false);
    });
    bindClick("Panel_main2/Panel_tanchukuang/Image_2", kTagClosedOk, [this] {
        if (m_closedPanel) m_closedPanel->setVisible(false);
    });
    // Tags run on from kTagFirstTab, so tab 0 gets 8 and tab 2 gets 10. A new tag must stay clear
    // of that range.
    for (int tab = 0; tab < TradeRecordList::kTabs; ++tab) {
        bindClick(m_records->tabLabel(tab), kTagFirstTab + tab,
                  [this, tab] { m_records->selectTab(tab); });
    }
}

void DarenAccountView::onUpdataList(const AccountInfoRes& record) {
    setText(std::string(kCenter) + "/Label_jin_e_1", "￥" + std::to_string(record.balance));
    // A negative free amount is shown as zero: -50 gives ￥0, while the balance above is printed as
    // it comes.
    setText(std::string(kCenter) + "/Label_jin_e_0_0",
            "￥" + std::to_string(std::max(record.available, 0)));
    m_records->onRecord(record);
}

void DarenAccountView::onConfirmClose() {
    // Holds back repeated taps on the confirmation until the answer clears the flag.
    if (m_closing) return;
    m_closing = true;
    NetHttp::getInstance()->queryCloseStore();
}

void DarenAccountView::onCloseStoreBack(int closed) {
    // Cleared for a refusal as well as a success, so a refused request can be sent again.
    m_closing = false;
    if (m_closePanel) m_closePanel->setVisible(false);
    if (closed != 1) {
        TipsManager::getInstance()->showFail(kCloseFailedText);
        return;
    }
    if (m_closedPanel) m_closedPanel->setVisible(true);
    // Hidden only after success; after a refusal the button stays for another try.
    if (m_closeButton) m_closeButton->setVisible(false);
}

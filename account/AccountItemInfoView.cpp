/*
 * Fills one page from the values it was opened with: AccountRecordOpener turns them back into a
 * TradeInfo, and the labels take its fields, or go blank when the values are not a record.
 */
#include "account/AccountItemInfoView.h"

#include "account/AccountRecordOpener.h"
#include "app/AppConfig.h"
#include "app/GlobalUtils.h"
#include "protocol/TradeInfo.h"

AccountItemInfoView::AccountItemInfoView(int viewId) : ViewBase(viewId) {}

void AccountItemInfoView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    TradeInfo record;
    const bool hasRecord = AccountRecordOpener::fromValues(valueList(), record);
    setText("Panel_time/Label_neirong_0", hasRecord ? record.createtime : "");
    setText("Panel_jine/Label_neirong_0", hasRecord ? std::to_string(record.fee) : "");
    setText("Panel_fangshi/Label_neirong_0", hasRecord ? record.content : "");
    // Elsewhere the whole row is hidden, so its caption does not stand beside an empty number.
    if (isMingrenEdition()) {
        setText("Panel_dingdanhao/Label_neirong_0", hasRecord ? record.orderid : "");
    } else if (tv::Widget* orderRow = find("Panel_dingdanhao")) {
        orderRow->setVisible(false);
    }
}

/*
 * Packs a trade record into a vector indexed by Field and unpacks it on the receiving screen. Both
 * directions must agree on slot and type, so a new field needs a line in toValues and in
 * fromValues.
 */
#include "account/AccountRecordOpener.h"

#include "app/ViewManger.h"
#include "protocol/TradeInfo.h"

void AccountRecordOpener::open(const TradeInfo& record) {
    ViewManger::getInstance()->showView(ViewId::AccountItemInfoView, toValues(record));
}

tv::ValueVector AccountRecordOpener::toValues(const TradeInfo& record) {
    tv::ValueVector values(kFieldCount);
    values[kOrderId] = tv::Value(record.orderid);
    values[kId] = tv::Value(record.id);
    values[kCreateTime] = tv::Value(record.createtime);
    values[kFee] = tv::Value(record.fee);
    values[kContent] = tv::Value(record.content);
    return values;
}

bool AccountRecordOpener::fromValues(const tv::ValueVector& values, TradeInfo& record) {
    // Checked before a slot is read or record is written, so a refused call leaves record as it
    // was.
    if (values.size() != kFieldCount) return false;
    record.orderid = values[kOrderId].asString();
    record.id = values[kId].asInt();
    record.createtime = values[kCreateTime].asString();
    record.fee = values[kFee].asInt();
    record.content = values[kContent].asString();
    return true;
}

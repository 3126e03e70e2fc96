#pragma once

#include "platform/engine/Value.h"

class TradeInfo;

// Hands one trade record to the record screen (view 100) as values, so the screen owns what it
// shows and nothing points into the page that listed it.
class AccountRecordOpener {
public:
    enum Field { kOrderId = 0, kId, kCreateTime, kFee, kContent, kFieldCount };

    static void open(const TradeInfo& record);
    static tv::ValueVector toValues(const TradeInfo& record);
    // False when the values are not a record.
    static bool fromValues(const tv::ValueVector& values, TradeInfo& record);
};

#pragma once

#include "protocol/DinDanHandler.h"

// The payment chains of DinDanHandler, which carry their state in the user state's pay order id
// and pay money: outfit request 4020 -> 402 -> 4021, pay order 6062 -> 6061 -> payment page,
// recharge 6060 -> 606, wardrobe order 1610 -> 161, and the lone 1611 and 601.
class DinDanPayAnswers {
public:
    using Answer = DinDanHandler::Answer;

    static void onSetYiguiYin(const Answer& answer);        // 601
    static void onQueryDapeiTable(const Answer& answer);    // 4020
    static void onSubmitDapeiTable(const Answer& answer);   // 402
    static void onSaveDapeiTable(const Answer& answer);     // 4021
    static void onQueryPayOrder(const Answer& answer);      // 6062
    static void onSavePayOrder(const Answer& answer);       // 6061
    static void onRechargeSaveOrder(const Answer& answer);  // 6060
    static void onQueryYiguiOrder(const Answer& answer);    // 1610, plain text
    static void onSaveYiguiOrder(const Answer& answer);     // 1611
    static void onPaymentRecorded(const Answer& answer);    // 606 and 161, plain text
};

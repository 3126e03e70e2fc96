#pragma once

#include "protocol/DinDanHandler.h"

// The stylist's order-management answers of DinDanHandler: the four tabs (212), the order
// actions (216), the requirement taken for dressing (215), the order detail (213), the
// requester's opened wardrobe (232 and the older 406) and the composed outfit (233).
class DinDanManageAnswers {
public:
    using Answer = DinDanHandler::Answer;

    static void onOrderTab(const Answer& answer);     // 212, sub-commands 1, 2, 3, 7
    static void onOrderAction(const Answer& answer);  // 216
    static void onAcceptDapei(const Answer& answer);  // 215
    static void onOrderDetail(const Answer& answer);  // 213
    static void onDapeiYigui(const Answer& answer);   // 406
    static void onLookYigui(const Answer& answer);    // 232
    static void onSubmitDapei(const Answer& answer);  // 233
};

#pragma once

#include "protocol/DinDanHandler.h"

// The requester's answers of DinDanHandler: the options of the outfit-requirement form (151),
// the preview of a stylist's shop entry (407) and the public page of a finished outfit (221).
class DinDanOrderAnswers {
public:
    using Answer = DinDanHandler::Answer;

    static void onDingdanYaoqiu(const Answer& answer);      // 151
    static void onDapeiTablePreview(const Answer& answer);  // 407
    static void onOrderInfo(const Answer& answer);          // 221
};

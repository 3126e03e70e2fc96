#pragma once

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class ShadowPriceRes;

// The paid photo shoot just ordered or cancelled (906). The record lives only during the
// dispatch.
class ShadowPayHandler : public IHandler {
public:
    static constexpr EventKey<ShadowPriceRes> kShadowPriceBack{"SHADOW_PRICE_BACK"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};

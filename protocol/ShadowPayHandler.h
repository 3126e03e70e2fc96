#pragma once

#include <string>
#include <vector>

#include "protocol/IHandler.h"

// The paid photo shoot just ordered or cancelled (906). The record lives only during the
// dispatch.
class ShadowPayHandler : public IHandler {
public:
    static constexpr const char* kShadowPriceBack = "SHADOW_PRICE_BACK";  // ShadowPriceRes*

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};

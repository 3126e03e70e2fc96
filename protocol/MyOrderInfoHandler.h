#pragma once

#include "protocol/IHandler.h"

// The detail of one of the user's orders (149), a record and event per kind of order. The
// styling and wardrobe-decoration details also set the pay money and product name of the
// payment that may follow.
class MyOrderInfoHandler : public IHandler {
public:
    // Each record is valid during the dispatch.
    static constexpr const char* kSubAccountOrderInfo =
        "SubAccountOrderInfo";  // SubAccountOrderVo*
    // PiLiangEditImgOrderInfo*
    static constexpr const char* kPiLiangEditImgInfo = "PiLiangEditImgInfo";
    static constexpr const char* kYingziOrderInfo = "YingziOrderInfo";        // YingZiOrderInfoVo*
    static constexpr const char* kMyOrderInfoBack = "MYORDER_INFO_BACK";      // MyOrderInfoBack*
    static constexpr const char* kYiGuiOrderInfoData = "YiGuiOrderInfoData";  // YiGuiOrderVo*

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};

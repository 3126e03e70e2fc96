#pragma once

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class PiLiangEditImgOrderInfo;

class MyOrderInfoBack;
class SubAccountOrderVo;
class YiGuiOrderVo;
class YingZiOrderInfoVo;

// The detail of one of the user's orders (149), a record and event per kind of order. The
// styling and wardrobe-decoration details also set the pay money and product name of the
// payment that may follow.
class MyOrderInfoHandler : public IHandler {
public:
    // Each record is valid during the dispatch.
    static constexpr EventKey<SubAccountOrderVo> kSubAccountOrderInfo{"SubAccountOrderInfo"};
    // PiLiangEditImgOrderInfo*
    static constexpr EventKey<PiLiangEditImgOrderInfo> kPiLiangEditImgInfo{"PiLiangEditImgInfo"};
    static constexpr EventKey<YingZiOrderInfoVo> kYingziOrderInfo{"YingziOrderInfo"};
    static constexpr EventKey<MyOrderInfoBack> kMyOrderInfoBack{"MYORDER_INFO_BACK"};
    static constexpr EventKey<YiGuiOrderVo> kYiGuiOrderInfoData{"YiGuiOrderInfoData"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};

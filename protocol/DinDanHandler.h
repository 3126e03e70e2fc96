#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class DarenOrderInfoRes;

class ChuanDaMingRenInfo;

class QueryDingdanNeiRong;

class DapeiTablePreview;
class MyKaiFangYiGuiRes;
class SubmitDapeiRes;
class CompleteOrderRes;
class WaitingDaPeiRes;
class WaitingOrderRes;
class WaitingValidateRes;
template <class Row>
class OrderGMTabRes;

// Answers of the styling-order and payment families: the submission and payment chains (each
// answer sends the chain's next request), the requester's order answers and the stylist's order
// management. Unless noted, the data of an event lives only during the dispatch.
class DinDanHandler : public IHandler {
public:
    // Event names and their data.
    static constexpr EventKey<SubmitDapeiRes> kSubmitDapeiResult{"SUBMIT_DAPEI_RESULT"};
    static constexpr EventKey<std::string> kOrderPaySuccess{"ORDER_PAY_SUCCESS"};  // order id
    // The wardrobe order of 1610 exists (its id), so the screen that asked for it can pay it.
    static constexpr EventKey<std::string> kYiguiOrderCreated{"YIGUI_ORDER_CREATED"};
    // QueryDingdanNeiRong*
    static constexpr EventKey<QueryDingdanNeiRong> kDingdaQueryNeirongRes{
        "DINGDA_QUERY_NEIRONG_RES"};
    static constexpr EventKey<DapeiTablePreview> kYulanDapeiTable{"YULAN_DAPEI_TABLE"};
    // ChuanDaMingRenInfo*, handed to the listener
    static constexpr HandOverKey<ChuanDaMingRenInfo> kChuanDaMingRen{"CHUAN_DA_MING_REN"};
    // One page of each order-management tab.
    static constexpr EventKey<OrderGMTabRes<WaitingOrderRes>> kOrderGMTab1Data{
        "ORDER_GM_TAB1_DATA"};
    static constexpr EventKey<OrderGMTabRes<WaitingDaPeiRes>> kOrderGMTab2Data{
        "ORDER_GM_TAB2_DATA"};
    static constexpr EventKey<OrderGMTabRes<CompleteOrderRes>> kOrderGMTab3Data{
        "ORDER_GM_TAB3_DATA"};
    static constexpr EventKey<OrderGMTabRes<WaitingValidateRes>> kOrderGMTab4Data{
        "ORDER_GM_TAB4_DATA"};
    static constexpr EventKey<void> kAcceptOrderSuccess{"ACCEPT_ORDER_SUCCESS"};
    static constexpr EventKey<void> kJujueOrderSuccess{"JUJUE_ORDER_SUCCESS"};
    static constexpr EventKey<void> kRenzhenOrderSuccess{"RENZHEN_ORDER_SUCCESS"};
    static constexpr EventKey<void> kSubmitDapeiSuccess{"SUBMIT_DAPEI_SUCCESS"};
    // DarenOrderInfoRes*, handed to the listener
    static constexpr HandOverKey<DarenOrderInfoRes> kDapeiCaozuoQuery{"DAPEI_CAOZUO_QUERY"};
    static constexpr HandOverKey<DarenOrderInfoRes> kDarenOrderInfoData{"DAREN_ORDER_INFO_DATA"};
    // std::vector<std::unique_ptr<MyKaiFangYiGuiRes>>*
    static constexpr EventKey<std::vector<std::unique_ptr<MyKaiFangYiGuiRes>>> kKaifangYiguiResult{
        "KAIFANG_YIGUI_RESULT"};

    // One answer as the branches see it; `root` is the parsed object, null for the plain-text
    // answers.
    struct Answer {
        int mainCMD;
        int subCMD;
        const std::string& tag;
        const std::string& text;
        const rapidjson::Value* root;
    };

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // True for the commands it takes (212 only with the sub-commands of the four tabs).
    static bool claims(int mainCMD, int subCMD);
};

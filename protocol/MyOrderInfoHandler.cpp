/*
 * Turns an order detail answer into a record and event chosen by the kind of order. doRes checks
 * the command and the answer, dispatchDetail picks a reader by orderType, and the reader fills a
 * record on the stack and dispatches it. Styling and wardrobe orders also write the pay money and
 * product name into the shared DataCenter before their event goes out.
 */
#include "protocol/MyOrderInfoHandler.h"

#include <rapidjson/document.h>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/MyOrderInfoBack.h"
#include "protocol/MyOrderSingle.h"
#include "protocol/PiLiangEditImgOrderInfo.h"
#include "protocol/ResponseJson.h"
#include "protocol/SubAccountOrderVo.h"
#include "protocol/YiGuiOrderVo.h"
#include "protocol/YingZiOrderInfoVo.h"

namespace {

using Json = rapidjson::Value;

EventCenter& events() { return *EventCenter::getInstance(); }

// The members the detail of every kind of order but the styling one carries.
template <class Order>
void readOrderHead(const Json& info, Order& order) {
    // Works for a record type that has these four members. MyOrderInfoBack has no orderId or
    // ordertime and keeps its price as a float, so styling orders are read by readStylingOrder
    // instead.
    order.status = getJson(info, "status", 0);
    order.orderId = getJson(info, "orderId", "");
    order.ordertime = getJson(info, "ordertime", "");
    order.price = AnswerMembers::truncated(info, "price");
}

// Adds the creation time and mobile number to the common head; the payment values in DataCenter
// stay as an earlier order left them.
void onSubAccountOrder(const Json& info) {
    SubAccountOrderVo order;
    readOrderHead(info, order);
    order.createtime = getJson(info, "createtime", "");
    order.mobile = getJson(info, "mobile", "");
    events().dispatch(MyOrderInfoHandler::kSubAccountOrderInfo, order);
}

void onBatchCutOutOrder(const Json& info) {
    PiLiangEditImgOrderInfo order;
    readOrderHead(info, order);
    order.imageNum = getJson(info, "imageNum", 0);
    order.unitprice = AnswerMembers::truncated(info, "unitprice");
    events().dispatch(MyOrderInfoHandler::kPiLiangEditImgInfo, order);
}

void onPaidPhotoOrder(const Json& info) {
    YingZiOrderInfoVo order;
    readOrderHead(info, order);
    order.number = getJson(info, "number", 0);
    order.cost = AnswerMembers::truncated(info, "cost");
    order.cusphoto = getJson(info, "cusphoto", "");
    order.cusname = getJson(info, "cusname", "");
    events().dispatch(MyOrderInfoHandler::kYingziOrderInfo, order);
}

void readStylingOrder(const Json& info, MyOrderInfoBack& order) {
    order.status = getJson(info, "status", 0);
    order.identification = getJson(info, "identification", 0);
    order.createDate = getJson(info, "createDate", "");
    order.date = getJson(info, "date", "");
    order.season = getJson(info, "season", "");
    order.occasion = getJson(info, "occasion", "");
    // The fallback repeats the record's own default, which this assignment would otherwise
    // overwrite with something else.
    order.style = getJson(info, "style", "no style");
    order.identity = getJson(info, "identity", "");
    order.demand = getJson(info, "demand", "");
    order.approver = getJson(info, "approver", 0);
    // JSON member names are case-sensitive, so this upper-case key is not interchangeable with
    // "name".
    order.name = getJson(info, "NAME", "");
    order.photo = getJson(info, "photo", "");
    // Read with a float fallback, not through AnswerMembers::truncated as the other kinds of order
    // do.
    order.price = getJson(info, "price", 0.0f);
    order.message = getJson(info, "message", "");
    order.collocationImageUrl = getJson(info, "collocationImageUrl", "");
}

// Needs the root as well as the order object, because the garment pictures are listed beside
// "ordresInfo" and not inside it.
void onStylingOrder(const Json& root, const Json& info) {
    MyOrderInfoBack order;
    readStylingOrder(info, order);
    // Without the list the order is still dispatched, with garmentImages empty.
    if (const Json* images = ResponseJson::array(root, "apparelImageUrlList")) {
        for (const Json& entry : images->GetArray())
            order.garmentImages.push_back(getJson(entry, "imageUrl", ""));
    }
    DataCenter* user = DataCenter::getInstance();
    // Set before the dispatch, so a listener that starts the payment at once finds this order's
    // values and not those of the order viewed before.
    user->setPayMoney(order.price);
    user->setPayProductName(getJson(info, "packageType", ""));
    events().dispatch(MyOrderInfoHandler::kMyOrderInfoBack, order);
}

void onWardrobeOrder(const Json& info) {
    YiGuiOrderVo order;
    readOrderHead(info, order);
    order.packageType = getJson(info, "packageType", "");
    order.effectivePeriod = getJson(info, "effectivePeriod", "");
    DataCenter* user = DataCenter::getInstance();
    // The record keeps the price in another type than the styling order does, so it is converted
    // for the setter both share.
    user->setPayMoney(static_cast<float>(order.price));
    user->setPayProductName(order.packageType);
    events().dispatch(MyOrderInfoHandler::kYiGuiOrderInfoData, order);
}

void dispatchDetail(const Json& root) {
    const Json& info = AnswerMembers::object(root, "ordresInfo");
    // The kind is read from the root, not from the order object. For example 9 leads to
    // onStylingOrder and 10 to onWardrobeOrder, while a missing orderType counts as 0, matches no
    // case and sends no event.
    switch (getJson(root, "orderType", 0)) {
        case MyOrderSingle::kSubAccount:
            onSubAccountOrder(info);
            break;
        case MyOrderSingle::kBatchCutOut:
            onBatchCutOutOrder(info);
            break;
        case MyOrderSingle::kPaidPhoto:
            onPaidPhotoOrder(info);
            break;
        case MyOrderSingle::kStyling:
            onStylingOrder(root, info);
            break;
        case MyOrderSingle::kWardrobeDecoration:
            onWardrobeOrder(info);
            break;
        default:
            break;
    }
}

}  // namespace

int MyOrderInfoHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kMyOrderDetail) return 0;
    rapidjson::Document doc;
    // From here on the command counts as handled: an unreadable or refused answer also returns 1,
    // but no listener hears of it.
    if (!AnswerReader::readThenLog("cmd_main_my_order_info:%d->%s", mainCMD, body, doc)) return 1;
    if (!AnswerReader::succeeded(doc)) return 1;
    dispatchDetail(doc);
    return 1;
}

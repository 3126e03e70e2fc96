/*
 * Turns the order list answer into a MyOrderListRes and sends it as one event. doRes checks the
 * command and the answer, orderOf converts the entries one by one in the server's order, and the
 * count is taken from the rows built.
 */
#include "protocol/MyOrderListHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/MyOrderListRes.h"
#include "protocol/ResponseJson.h"

namespace {

constexpr int kRequester = 1;
constexpr int kStylist = 2;

MyOrderSingle orderOf(const rapidjson::Value& entry) {
    MyOrderSingle order;
    order.orderId = getJson(entry, "orderId", "no id in server");
    order.name = getJson(entry, "NAME", "no name");
    order.createDate = getJson(entry, "createDate", "no createDate");
    order.price = getJson(entry, "price", 0.0f);
    order.photo = getJson(entry, "photo", "no photo in server");
    order.userRole = getJson(entry, "user_role", 0);
    order.status = getJson(entry, "status", 0);
    // The row starts with commented 1 and uncertified 0, and just the matching role changes them.
    // Role 1 with commentStatus 0 or missing gives commented 0; role 2 keeps commented at 1
    // whatever commentStatus says.
    if (order.userRole == kRequester && getJson(entry, "commentStatus", 0) == 0)
        order.commented = 0;
    // A missing identification reads as 0 and so counts as uncertified; 1 is the one value that
    // leaves the flag at 0.
    if (order.userRole == kStylist && getJson(entry, "identification", 0) != 1)
        order.uncertified = 1;
    order.orderType = getJson(entry, "orderType", 0);
    return order;
}

}  // namespace

int MyOrderListHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kMyOrders) return 0;
    rapidjson::Document doc;
    if (!AnswerReader::readThenLog("cmd_main_myorder_list:%d->%s", mainCMD, body, doc)) return 1;
    if (!AnswerReader::succeeded(doc)) return 1;
    const rapidjson::Value* orders = ResponseJson::array(doc, "OrdersList");
    if (!orders) return 1;
    MyOrderListRes list;
    list.status = getJson(doc, "status", 0);
    for (const rapidjson::Value& entry : orders->GetArray()) list.orders.push_back(orderOf(entry));
    list.count = static_cast<int>(list.orders.size());
    EventCenter::getInstance()->dispatch(kMyOrderListSuccess, list);
    return 1;
}

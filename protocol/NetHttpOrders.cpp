// The styling-order requests of NetHttp: the user's side and the stylist's order management.
#include <string>

#include "app/DataCenter.h"
#include "platform/engine/Log.h"
#include "protocol/Cmd.h"
#include "protocol/DapeiYaoQiu.h"
#include "protocol/JsonObject.h"
#include "protocol/NetHttp.h"

namespace {

// Order-management tabs 1 to 4 ask for these statuses, which are also their sub-commands.
constexpr int kTabStatus[] = {1, 2, 7, 3};

}  // namespace

// --- the user's styling orders

void NetHttp::queryDingdanYaoqiu(int userId, int approver) {
    // Both ids come from the caller; the login state is not consulted.
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("approver", approver);
    sendText(json.getFormatStr(), Cmd::kRequirementOptions);
}

void NetHttp::queryDapeiTable(int userId, int starId) {
    JsonObject json;
    json.putInt("userId", userId);
    // This id goes out as text while userId stays a number: a starId of 34 becomes "34".
    // submitDapeiTable sends the same field as a number.
    json.putString("starId", std::to_string(starId));
    sendText(json.getFormatStr(), Cmd::kShopPreview);
}

// Sends no JSON of its own. With null data, the transport attaches a body only if the command is
// one that sends the empty object.
void NetHttp::queryDapeiTable() { send(nullptr, Cmd::kStylingOrder, ""); }

void NetHttp::submitDapeiTable(int userId, const DapeiYaoQiu* req, float amount,
                               const std::string&) {
    // Without a requirement nothing is sent, so no answer will follow and a caller must not wait
    // for one. The check has to come before the fields are read through the pointer.
    if (!req) {
        tv::Log::warning("submitDapeiTable: no outfit requirement to submit");
        return;
    }
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("weaher", req->weather);
    json.putString("season", req->season);
    json.putInt("occasion", req->occasion);
    json.putInt("style", req->style);
    json.putInt("identity", req->identity);
    json.putString("demand", req->demand);
    // The amount is turned into text by JsonObject::formatFloat, so the field is a JSON string and
    // not a number.
    json.putString("transactionAmount", JsonObject::formatFloat(amount));
    json.putInt("starId", req->starId);
    json.putString("temperature", req->temperature);
    json.putString("isShow", req->isShow);
    json.putString("prior", req->prior);
    // The order id is read from shared state and not from an argument, so m_payOrderId must
    // already hold the right order when this method is called.
    json.putString("orderId", DataCenter::getInstance()->m_payOrderId);
    sendText(json.getFormatStr(), Cmd::kSubmitRequirement);
}

void NetHttp::queryDapeiYigui(int userId, int type) {
    JsonObject json;
    json.putInt("userId", userId);
    // Text here, although setYiguiYin sends its "type" as a number.
    json.putString("type", std::to_string(type));
    sendText(json.getFormatStr(), Cmd::kOpenedWardrobe);
}

void NetHttp::setYiguiYin(int userId, int type, const std::string& data) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("type", type);
    json.putString("data", data);
    sendText(json.getFormatStr(), Cmd::kHideGarment);
}

void NetHttp::queryMyOrderList(int status, int pageNo, int pageSize) {
    // A logged-out caller gets neither a request nor an error, so a screen cannot count on an
    // answer. queryMyOrderInfo has no such check and sends whatever loggedInUser returns.
    if (!isLoggedIn()) return;
    JsonObject json;
    json.putInt("userId", loggedInUser());
    json.putInt("status", status);
    json.putInt("pageNo", pageNo);
    json.putInt("pageSize", pageSize);
    sendText(json.getFormatStr(), Cmd::kMyOrders);
}

void NetHttp::queryMyOrderInfo(const std::string& orderId) {
    JsonObject json;
    json.putInt("userId", loggedInUser());
    json.putString("orderId", orderId);
    sendText(json.getFormatStr(), Cmd::kMyOrderDetail);
}

// The order id alone selects the order; unlike queryMyOrderInfo, no user id is added.
void NetHttp::queryMyOrderTrack(const std::string& orderId) {
    JsonObject json;
    json.putString("orderId", orderId);
    sendText(json.getFormatStr(), Cmd::kOrderTrack);
}

// One command serves every kind of change, and `type` says which is meant. The reason is included
// each time, even when it is empty.
void NetHttp::queryMyOrderChange(const std::string& orderId, int type, const std::string& reason) {
    JsonObject json;
    json.putString("orderId", orderId);
    json.putInt("type", type);
    json.putString("reason", reason);
    sendText(json.getFormatStr(), Cmd::kOrderChange);
}

void NetHttp::querySudokuBack(const std::string& orderId) {
    JsonObject json;
    json.putString("orderId", orderId);
    sendText(json.getFormatStr(), Cmd::kOrderPhotosBack);
}

// --- the stylist's order management

void NetHttp::queryDinDanTab(int status, int pageNo, int pageSize) {
    JsonObject json;
    // The logged-in user is sent as "approver" here, where the user's own order list sends
    // "userId".
    json.putInt("approver", loggedInUser());
    json.putInt("status", status);
    json.putInt("pageNo", pageNo);
    json.putInt("pageSize", pageSize);
    // The page comes back as the tag, so the parser can stamp it on the rows.
    send(json.getFormatStr().c_str(), Cmd::kOrderTabs, status, std::to_string(pageNo));
}

// The table is indexed from 0, so each tab reads the entry one below its own number.
void NetHttp::queryDinDanTab1(int pageNo, int pageSize) {
    queryDinDanTab(kTabStatus[0], pageNo, pageSize);
}

void NetHttp::queryDinDanTab2(int pageNo, int pageSize) {
    queryDinDanTab(kTabStatus[1], pageNo, pageSize);
}

// Tab numbers and statuses differ from here on. queryDinDanTab3(2, 10) reads entry 2, which is 7,
// so 7 goes out both in the body and as the sub-command, with "2" as the tag.
void NetHttp::queryDinDanTab3(int pageNo, int pageSize) {
    queryDinDanTab(kTabStatus[2], pageNo, pageSize);
}

// Asks for status 3, not 4; reordering the table would change what the tabs show.
void NetHttp::queryDinDanTab4(int pageNo, int pageSize) {
    queryDinDanTab(kTabStatus[3], pageNo, pageSize);
}

// Sends the same fields as queryMyOrderInfo under a different command.
void NetHttp::queryOrderDetail(const std::string& orderId) {
    JsonObject json;
    json.putInt("userId", loggedInUser());
    json.putString("orderId", orderId);
    sendText(json.getFormatStr(), Cmd::kOrderDetail);
}

// The user id is the caller's choice, unlike in answerOrder, which takes the logged-in user.
void NetHttp::acceptDapei(const std::string& orderId, int userId) {
    JsonObject json;
    json.putString("orderId", orderId);
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), Cmd::kRequirementToDress);
}

void NetHttp::lookYigui(const std::string& orderId, int type) {
    JsonObject json;
    json.putString("orderId", orderId);
    json.putInt("type", type);
    sendText(json.getFormatStr(), Cmd::kOrderWardrobe);
}

// Seven neighbouring parameters are plain strings, so the compiler will not notice two that are
// swapped. Every garment field is written, with an empty string for an id that the caller left
// empty.
void NetHttp::submitDapei(int userId, const std::string& orderId, const std::string& topId,
                          const std::string& pantsId, const std::string& skirtId,
                          const std::string& shoesId, const std::string& ornamentId,
                          const std::string& message) {
    JsonObject json;
    json.putString("orderId", orderId);
    json.putInt("userId", userId);
    json.putString("topId", topId);
    json.putString("pantsId", pantsId);
    json.putString("skirtId", skirtId);
    json.putString("shoesId", shoesId);
    json.putString("ornamentId", ornamentId);
    json.putString("message", message);
    sendText(json.getFormatStr(), Cmd::kSubmitOutfit);
}

// The four answers share one command; the tag repeats the action so the parser tells them apart.
void NetHttp::answerOrder(const std::string& orderId, const char* action,
                          const std::string* reason) {
    JsonObject json;
    json.putString("orderId", orderId);
    json.putInt("approver", loggedInUser());
    json.putString("action", action);
    // Null leaves the field out, while a pointer to an empty string sends an empty message.
    // acceptOrder("A1") therefore sends the order id, the approver and "doAcceptOrder", with
    // "doAcceptOrder" again as the tag.
    if (reason) json.putString("message", *reason);
    sendText(json.getFormatStr(), Cmd::kOrderAction, action);
}

void NetHttp::acceptOrder(const std::string& orderId) {
    answerOrder(orderId, "doAcceptOrder", nullptr);
}

// A rejection passes its reason by address, so "message" is present even if the text is empty.
void NetHttp::jujueOrder(const std::string& orderId, const std::string& reason) {
    answerOrder(orderId, "doRejectOrder", &reason);
}

// Uses the same command as acceptOrder; the action text is what separates the two.
void NetHttp::renzhenOrderYes(const std::string& orderId) {
    answerOrder(orderId, "doAuthenticatePass", nullptr);
}

// The action text also becomes the tag, so changing it affects whatever code compares that tag as
// well as the request.
void NetHttp::renzhenOrderNo(const std::string& orderId, const std::string& reason) {
    answerOrder(orderId, "doAuthenticateUnPass", &reason);
}

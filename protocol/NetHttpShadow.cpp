// The shadow paid-photo requests of NetHttp.
#include <string>

#include "protocol/Cmd.h"
#include "protocol/JsonObject.h"
#include "protocol/NetHttp.h"

void NetHttp::queryCityList(float x, float y) {
    JsonObject json;
    json.putFloat("x", x);
    json.putFloat("y", y);
    sendText(json.getFormatStr(), Cmd::kCities);
}

// The caller pages by passing startNum and num, which go out unchanged and unchecked.
void NetHttp::queryYingziList(int cityId, int startNum, int num) {
    JsonObject json;
    json.putInt("cityId", cityId);
    json.putInt("startNum", startNum);
    json.putInt("num", num);
    sendText(json.getFormatStr(), Cmd::kCityShadows);
}

void NetHttp::queryShadowInfo(int customId, int startNum, int num) {
    JsonObject json;
    json.putInt("customId", customId);
    json.putInt("startNum", startNum);
    json.putInt("num", num);
    sendText(json.getFormatStr(), Cmd::kShadowProfile);
}

// The order is placed for the id that loggedInUser() returns; the caller cannot name another user.
void NetHttp::queryShadowPay(int shadowId, int count, const std::string& weixin) {
    JsonObject json;
    json.putInt("userId", loggedInUser());
    json.putInt("shadowId", shadowId);
    json.putInt("count", count);
    json.putString("weixin", weixin);
    sendText(json.getFormatStr(), Cmd::kShadowOrder);
}

void NetHttp::queryShadowCancleOrder(const std::string& orderId) {
    JsonObject json;
    json.putString("orderId", orderId);
    sendText(json.getFormatStr(), Cmd::kShadowOrder);
}

// The caller chooses the sub-command, and it travels twice: a subCMD of 2 gives sub-command 2 and
// the text tag "2", so the answer can be matched by either.
void NetHttp::queryMakeFriendList(int customId, int subCMD) {
    // When nobody is logged in nothing is sent, so the caller must not wait for an answer.
    if (!isLoggedIn()) return;
    JsonObject json;
    json.putInt("customId", customId);
    json.putInt("userId", loggedInUser());
    // The pointer is only good until this call ends, so send must not keep it.
    send(json.getFormatStr().c_str(), Cmd::kBindShadow, subCMD, std::to_string(subCMD));
}

void NetHttp::queryMyShadow() {
    // Dropped silently when logged out, as in queryMakeFriendList.
    if (!isLoggedIn()) return;
    JsonObject json;
    json.putInt("userId", loggedInUser());
    sendText(json.getFormatStr(), Cmd::kMyShadow);
}

void NetHttp::queryShadowComment(int id, const std::string& review) {
    JsonObject json;
    json.putInt("userId", loggedInUser());
    json.putInt("id", id);
    json.putString("review", review);
    sendText(json.getFormatStr(), Cmd::kReviewShadow);
}

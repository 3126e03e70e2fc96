// The diary, feedback, message, search and settings requests of NetHttp.
#include <string>

#include "protocol/Cmd.h"
#include "protocol/JsonObject.h"
#include "protocol/NetHttp.h"

namespace {

// Sent as the "type" field, these values are what separates privacy requests from system ones
// under the shared settings command.
constexpr int kPrivacySettings = 1;
constexpr int kSystemSettings = 2;
constexpr const char* kSubmitAction = "submit";

}  // namespace

// The range is given as startNum and num, not as the pageNo and pageSize that queryMessage sends,
// so the two sets of arguments are not interchangeable by name.
void NetHttp::querychuandarijilist(int userId, int lookUser, int startNum, int num) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("lookUser", lookUser);
    json.putInt("startNum", startNum);
    json.putInt("num", num);
    sendText(json.getFormatStr(), Cmd::kDiaries);
}

void NetHttp::querydiarydetailinfo(const std::string& orderId, int lookUser) {
    JsonObject json;
    json.putString("orderId", orderId);
    json.putInt("lookUser", lookUser);
    sendText(json.getFormatStr(), Cmd::kDiaryDetail);
}

// Carries the same two fields as querydiarydetailinfo, so only the command tells the two requests
// apart.
void NetHttp::queryDarenchuandaxiangqing(const std::string& orderId, int lookUser) {
    JsonObject json;
    json.putInt("lookUser", lookUser);
    json.putString("orderId", orderId);
    sendText(json.getFormatStr(), Cmd::kStylistDiary);
}

// The order id is the only key sent; no user id goes with it.
void NetHttp::delChuandariji(const std::string& orderId) {
    JsonObject json;
    json.putString("orderId", orderId);
    sendText(json.getFormatStr(), Cmd::kDeleteDiary);
}

void NetHttp::upyijianInfo(int userId, const std::string& advice, int type,
                           const std::string& target) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("advice", advice);
    json.putInt("type", type);
    json.putString("target", target);
    sendText(json.getFormatStr(), Cmd::kFeedback);
}

// The user id travels as JSON text here, while queryMessage sends it as a number. Keep the type of
// each field when editing, since it is part of the message format.
void NetHttp::queryMyMsgAll(const std::string& userId) {
    JsonObject json;
    json.putString("userId", userId);
    sendText(json.getFormatStr(), Cmd::kMessageCounts);
}

void NetHttp::queryMessage(int userId, int pageNo, int pageSize) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("pageNo", pageNo);
    json.putInt("pageSize", pageSize);
    sendText(json.getFormatStr(), Cmd::kMessages);
}

// Takes the id as text, unlike queryMessageInfo, which takes a number.
void NetHttp::delMessage(int userId, const std::string& id) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("id", id);
    sendText(json.getFormatStr(), Cmd::kDeleteMessages);
}

void NetHttp::queryMessageInfo(int id) {
    JsonObject json;
    // The user comes from the login state and not from the caller, so the login must be in place
    // before this call.
    json.putInt("userId", loggedInUser());
    json.putInt("id", id);
    sendText(json.getFormatStr(), Cmd::kMessageDetail);
}

// The caller chooses the tag, which travels beside the JSON and not inside it. The other requests
// in this group pass no tag of their own.
void NetHttp::searchRequest(int type, int pageNo, int pageSize, const std::string& value,
                            const std::string& tag) {
    JsonObject json;
    json.putInt("type", type);
    json.putInt("pageNo", pageNo);
    json.putInt("pageSize", pageSize);
    json.putString("value", value);
    sendText(json.getFormatStr(), Cmd::kSearch, tag);
}

// Needs no user, since reqTop is the only field sent.
void NetHttp::gethotsearch(int reqTop) {
    JsonObject json;
    json.putInt("reqTop", reqTop);
    sendText(json.getFormatStr(), Cmd::kHotSearches);
}

void NetHttp::saveSearchHotInfo(int userId, const std::string& inputString, int searchType) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("inputString", inputString);
    json.putInt("searchType", searchType);
    sendText(json.getFormatStr(), Cmd::kRecordSearch);
}

// The old password comes first in the parameters but second in the body. Both are plain strings,
// so swapped arguments would still compile.
void NetHttp::sendChangePassWord(const std::string& userId, const std::string& oldpassword,
                                 const std::string& newpassword) {
    JsonObject json;
    json.putString("userId", userId);
    json.putString("newpassword", newpassword);
    json.putString("oldpassword", oldpassword);
    sendText(json.getFormatStr(), Cmd::kChangePassword);
}

// The four settings requests share one command and no tag.
void NetHttp::sendSetting(int type, int userId, const std::string* status) {
    JsonObject json;
    // A null status marks a query and leaves out both "status" and "action"; a pointer to an empty
    // string still counts as a submission. For example, submitSystemSetting(7, "1") produces
    // status "1", type 2, userId 7 and action "submit", while querySystemSetting(7) produces only
    // type 2 and userId 7.
    if (status) json.putString("status", *status);
    json.putInt("type", type);
    json.putInt("userId", userId);
    if (status) json.putString("action", kSubmitAction);
    sendText(json.getFormatStr(), Cmd::kSettings);
}

void NetHttp::queryPrivateSetting(int userId) { sendSetting(kPrivacySettings, userId, nullptr); }

// Passing the address of `status` is what turns the shared request into a submission.
void NetHttp::submitPrivateSetting(int userId, const std::string& status) {
    sendSetting(kPrivacySettings, userId, &status);
}

void NetHttp::querySystemSetting(int userId) { sendSetting(kSystemSettings, userId, nullptr); }

// Differs from submitPrivateSetting only in sending type 2 instead of 1, so a change to the
// submitted fields belongs in sendSetting, where it reaches both.
void NetHttp::submitSystemSetting(int userId, const std::string& status) {
    sendSetting(kSystemSettings, userId, &status);
}

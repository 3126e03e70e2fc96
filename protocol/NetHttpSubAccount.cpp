// The sub-account requests of NetHttp.
#include <charconv>
#include <string>

#include "app/DataCenter.h"
#include "protocol/Cmd.h"
#include "protocol/JsonObject.h"
#include "protocol/NetHttp.h"

namespace {

// Shared by querySubAccount and setSubAccountAuth, so rights are read and saved under the same
// project.
constexpr int kProjectId = 1;

// True when `subId` is the decimal text of the logged-in sub-account's own id.
bool isOwnSubAccount(const std::string& subId) {
    const DataCenter* user = DataCenter::getInstance();
    // With m_isSelf at 1 no id counts as the own one, whatever m_subId holds.
    if (user->m_isSelf == 1) return false;
    int id = 0;
    const char* end = subId.data() + subId.size();
    // from_chars skips no blanks and stops at the first character that is not part of the number,
    // without throwing.
    const auto [ptr, error] = std::from_chars(subId.data(), end, id);
    // All three tests are needed. With m_subId 17, "17" matches; "17a" parses 17 but stops before
    // the end, an empty text gives an error, and a number too large for int gives an error as
    // well.
    return error == std::errc() && ptr == end && id == user->m_subId;
}

}  // namespace

void NetHttp::lookupSubAccount(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), Cmd::kSubAccounts);
}

void NetHttp::getYanzhenSubAccount(int userId, const std::string& mobile) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("mobile", mobile);
    sendText(json.getFormatStr(), Cmd::kSubAccountCode);
}

// The password puts kCreateSubAccount in the secret table of NetRoutes.
void NetHttp::createSubAccount(int userId, const std::string& mobile, const std::string& password,
                               const std::string& code) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("mobile", mobile);
    json.putString("password", password);
    json.putString("code", code);
    sendText(json.getFormatStr(), Cmd::kCreateSubAccount);
}

// The last three arguments are ignored. The login name goes out as username, where
// createSubAccount sends a mobile.
void NetHttp::queryChildAccountRigster(int userId, const std::string& username,
                                       const std::string& password, const std::string& code, int,
                                       const std::string&, const std::string&) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("username", username);
    json.putString("password", password);
    json.putString("code", code);
    sendText(json.getFormatStr(), Cmd::kCelebritySubAccount);
}

void NetHttp::querySubAccount(int userId, const std::string& subId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("subId", subId);
    json.putInt("projectId", kProjectId);
    sendText(json.getFormatStr(), Cmd::kSubAccountRights);
}

void NetHttp::delSubAccount(int userId, const std::string& subId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("subId", subId);
    sendText(json.getFormatStr(), Cmd::kDeleteSubAccount);
}

// The tag is settled at sending time from the DataCenter state of that moment: for the own id it
// is the new rights text, for another account it is empty.
void NetHttp::setSubAccountAuth(int userId, const std::string& subId,
                                const std::string& authoritys) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("subId", subId);
    json.putString("authoritys", authoritys);
    json.putInt("projectId", kProjectId);
    // The parser replaces the account's own rights when the tag carries them.
    sendText(json.getFormatStr(), Cmd::kSaveSubAccountRights,
             isOwnSubAccount(subId) ? authoritys : "");
}

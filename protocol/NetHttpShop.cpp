// The shop, application, certification and celebrity profile requests of NetHttp.
#include <string>

#include "app/ShenQingDarenVo.h"
#include "protocol/Cmd.h"
#include "protocol/JsonObject.h"
#include "protocol/NetHttp.h"

namespace {

// The bank list is asked for as this fixed user, whoever is logged in.
constexpr int kBankListUser = 12;

}  // namespace

// The user id comes from the session and the rest from the form, under keys equal to its field
// names. The body holds a password and a bank card number, which is why NetRoutes lists
// kStylistApplication among its secret commands.
void NetHttp::shenQingDaren(const ShenQingDarenVo& form) {
    JsonObject json;
    json.putInt("userId", loggedInUser());
    json.putString("name", form.name);
    json.putString("identity", form.identity);
    json.putString("password", form.password);
    json.putString("cardOwner", form.cardOwner);
    json.putString("bankCard", form.bankCard);
    json.putString("bankName", form.bankName);
    sendText(json.getFormatStr(), Cmd::kStylistApplication);
}

// Unlike shenQingDaren, this takes the user id from the caller. The seven texts are adjacent
// parameters of one type, so swapped arguments still compile; check their order against the
// declaration when changing a call. identity makes kCelebrityApplication a secret command in
// NetRoutes.
void NetHttp::submitMingRenshenqing(int userId, const std::string& name,
                                    const std::string& nickName, const std::string& identity,
                                    const std::string& type, const std::string& mobile,
                                    const std::string& publicAccount,
                                    const std::string& experience) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("name", name);
    json.putString("type", type);
    json.putString("identity", identity);
    json.putString("mobile", mobile);
    json.putString("publicAccount", publicAccount);
    json.putString("experience", experience);
    json.putString("nickName", nickName);
    sendText(json.getFormatStr(), Cmd::kCelebrityApplication);
}

// The body carries an identity number, so kCertification is also in the secret table of NetRoutes.
void NetHttp::submitShopRenZhen(int userId, const std::string& name, const std::string& identity) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("name", name);
    json.putString("identity", identity);
    sendText(json.getFormatStr(), Cmd::kCertification);
}

// Sends owner and card number without a bank name; saveBankInfo sends the same fields plus
// bankName under its own command. Both commands are listed as secret.
void NetHttp::setBankCard(const std::string& cardOwner, int userId, const std::string& bankCard) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("bankCard", bankCard);
    json.putString("cardOwner", cardOwner);
    sendText(json.getFormatStr(), Cmd::kBankCard);
}

void NetHttp::queryBankList() {
    JsonObject json;
    json.putInt("userId", kBankListUser);
    sendText(json.getFormatStr(), Cmd::kBanks);
}

// The owner comes first and the user id second, while the JSON starts with the user id. The three
// texts can be swapped without a compile error.
void NetHttp::saveBankInfo(const std::string& cardOwner, int userId, const std::string& bankCard,
                           const std::string& bankName) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("bankCard", bankCard);
    json.putString("cardOwner", cardOwner);
    json.putString("bankName", bankName);
    sendText(json.getFormatStr(), Cmd::kSaveBank);
}

// Carries no shop data, just the id of the user whose shop is meant.
void NetHttp::submitShopLastInfo(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), Cmd::kOpenShop);
}

void NetHttp::queryDianpuInfo(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), Cmd::kShopProfile);
}

// Overwrites the profile fields in one request, so the caller has to supply all of them, including
// those the user left unchanged.
void NetHttp::saveDianpuInfo(int userId, int operationLonger, int replyLonger,
                             const std::string& slogan, float price, const std::string& majorStyle,
                             const std::string& formerly) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("operationLonger", operationLonger);
    json.putInt("replyLonger", replyLonger);
    json.putString("slogan", slogan);
    // The price arrives as a float but goes out as an integer, so the .5 of 99.5 never reaches the
    // server.
    json.putInt("price", truncated(price));
    json.putString("majorStyle", majorStyle);
    json.putString("formerly", formerly);
    sendText(json.getFormatStr(), Cmd::kSaveShopProfile);
}

// Acts on the logged-in user; there is no argument to name another shop.
void NetHttp::queryCloseStore() {
    JsonObject json;
    json.putInt("userId", loggedInUser());
    sendText(json.getFormatStr(), Cmd::kCloseShop);
}

// type is text here, although several other requests send a number under the same key.
void NetHttp::queryPinglunMgrList(int userId, int startNum, int num, const std::string& type) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("startNum", startNum);
    json.putInt("num", num);
    json.putString("type", type);
    sendText(json.getFormatStr(), Cmd::kShopComments);
}

void NetHttp::queryMingrenManagerInfo() {
    JsonObject json;
    json.putInt("userId", loggedInUser());
    sendText(json.getFormatStr(), Cmd::kCelebrityProfile);
}

// The counterpart of saveDianpuInfo for celebrities, with different keys (ansTime and doTime) and
// a price that is already an integer. The user comes from the session, not from the caller.
void NetHttp::queryMingrenManagerSaveInfo(int ansTime, int doTime, int price,
                                          const std::string& slogan) {
    JsonObject json;
    json.putInt("userId", loggedInUser());
    json.putInt("ansTime", ansTime);
    json.putInt("doTime", doTime);
    json.putInt("price", price);
    json.putString("slogan", slogan);
    sendText(json.getFormatStr(), Cmd::kSaveCelebrityProfile);
}

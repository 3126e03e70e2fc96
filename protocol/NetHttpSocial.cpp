// The list, public page, follow, flower and fans requests of NetHttp (the home page's own are
// beside the transport).
#include <string>

#include "app/DataCenter.h"
#include "platform/engine/Log.h"
#include "protocol/Cmd.h"
#include "protocol/DarenFilter.h"
#include "protocol/JsonObject.h"
#include "protocol/NetHttp.h"

namespace {

// Fixed values sent by queryStyleList and queryCamera; callers cannot choose them.
constexpr int kStyleCatalogueCode = 0;
constexpr int kCameraTypeId = 1;

// Style ids in the filter's order, each followed by "|", the last one's removed.
std::string joinedStyles(const DarenFilter& filter) {
    // Ids 3 and 7 build "3|7|" and come out as "3|7"; a single id 3 comes out as "3".
    std::string text;
    for (const auto& [id, name] : filter.styles) text += id + "|";
    // With no style chosen the text is still empty, and pop_back on an empty string is undefined,
    // hence the test.
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

// All four conditions go out together, and no page is asked for, unlike the fans and stylist
// lists.
void NetHttp::queryStarList(const std::string& condition, int sex, const std::string& sortType,
                            const std::string& name) {
    JsonObject json;
    json.putString("condition", condition);
    json.putInt("sex", sex);
    json.putString("sortType", sortType);
    json.putString("name", name);
    sendText(json.getFormatStr(), Cmd::kCelebrities);
}

// Pages with pageNo and pageSize, where queryDarenList uses startNum and num; the two pairs of
// keys are not interchangeable. sort is text here but a number in queryFansManager.
void NetHttp::queryFansList(int sex, int style, const std::string& sort, int pageNo, int pageSize) {
    JsonObject json;
    json.putInt("userId", userOrZero());
    json.putInt("sex", sex);
    json.putInt("style", style);
    json.putString("sort", sort);
    json.putInt("pageNo", pageNo);
    json.putInt("pageSize", pageSize);
    sendText(json.getFormatStr(), Cmd::kFanShowList);
}

void NetHttp::queryStyleList() {
    JsonObject json;
    json.putInt("code", kStyleCatalogueCode);
    sendText(json.getFormatStr(), Cmd::kStyles);
}

// The filter is read during the call and not kept, so it stays the caller's. Its prices go out as
// integers and its styles as one joined text in majorArray, which is empty when no style is
// chosen.
void NetHttp::queryDarenList(int sortTypeId, const DarenFilter* filter, int startNum, int num) {
    // Must come before the filter is dereferenced below. A null filter leaves a log line and no
    // request, so no answer follows.
    if (!filter) {
        tv::Log::warning("queryDarenList: no filter");
        return;
    }
    JsonObject json;
    json.putInt("sortTypeId", sortTypeId);
    json.putInt("startNum", startNum);
    json.putInt("num", num);
    json.putInt("minPrice", truncated(filter->minPrice));
    json.putInt("maxPrice", truncated(filter->maxPrice));
    json.putString("majorArray", joinedStyles(*filter));
    sendText(json.getFormatStr(), Cmd::kStylists);
}

// The second argument is ignored; it has no effect on the request.
void NetHttp::queryMingXingShopInfo(int shopUserId, int) {
    JsonObject json;
    json.putInt("userId", userOrZero());
    json.putInt("shopUserId", shopUserId);
    sendText(json.getFormatStr(), Cmd::kShopPage);
}

void NetHttp::queryMingXingFansList(int shopUserId, int startNum, int num, int userId) {
    JsonObject json;
    json.putInt("shopUserId", shopUserId);
    json.putInt("startNum", startNum);
    json.putInt("num", num);
    // A negative userId stands for the logged-in user: -1 is replaced by loggedInUser(), while 0
    // is sent as 0.
    json.putInt("userId", userId < 0 ? loggedInUser() : userId);
    sendText(json.getFormatStr(), Cmd::kShopFanShows);
}

void NetHttp::queryChuanDaDarenInfoDetail(int shopUserId) {
    JsonObject json;
    json.putInt("shopUserId", shopUserId);
    // The shop user's id is also the text tag, so whoever handles the answer knows which profile
    // was asked for.
    sendText(json.getFormatStr(), Cmd::kProfileDetail, std::to_string(shopUserId));
}

void NetHttp::queryOrderInfo(const std::string& orderId) {
    // Read once, so the test and the text below use the same id.
    const int user = loggedInUser();
    JsonObject json;
    json.putString("orderId", orderId);
    // Sent as text, unlike the numeric userId of the other requests: user 42 gives "42", and an id
    // of 0 or below gives an empty text.
    json.putString("userId", user > 0 ? std::to_string(user) : "");
    sendText(json.getFormatStr(), Cmd::kFanShowPage);
}

void NetHttp::querySonghuaList(const std::string& orderId, int pageNo, int pageSize) {
    JsonObject json;
    json.putString("orderId", orderId);
    json.putInt("pageNo", pageNo);
    json.putInt("pageSize", pageSize);
    sendText(json.getFormatStr(), Cmd::kFlowerGivers);
}

// Both ids are plain integers with fansId first, so swapping them compiles and turns the relation
// round. type goes into the body and is the sub-command too.
void NetHttp::addGuanzu(int fansId, int userId, int type) {
    JsonObject json;
    json.putInt("fansId", fansId);
    json.putInt("userId", userId);
    json.putInt("type", type);
    // The answer tells a follow from an unfollow by the sub-command.
    send(json.getFormatStr().c_str(), Cmd::kFollow, type, "");
}

void NetHttp::queryHisPravice(int ownerId, int type) {
    JsonObject json;
    json.putInt("type", type);
    json.putInt("ownerId", ownerId);
    sendText(json.getFormatStr(), Cmd::kOwnerPrivacy);
}

void NetHttp::queryMyGuanzhuList(int userId, int type, int start, int num) {
    // The login check only decides whether to send; the list asked for is that of the userId
    // argument, which may be someone else.
    if (!isLoggedIn()) return;
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("type", type);
    json.putInt("start", start);
    // This key has a capital N, unlike the "num" of other lists; key spelling is part of the
    // request format.
    json.putInt("Num", num);
    sendText(json.getFormatStr(), Cmd::kFollows);
}

void NetHttp::queryAddGuanzhuList(int id) {
    JsonObject json;
    json.putInt("id", id);
    sendText(json.getFormatStr(), Cmd::kAddableFollows);
}

// Always asks about the session's user, so the caller passes only sorting and page.
void NetHttp::queryFansManager(int sort, int pageNo, int pageSize) {
    JsonObject json;
    json.putInt("userId", userOrZero());
    json.putInt("sort", sort);
    json.putInt("pageNo", pageNo);
    json.putInt("pageSize", pageSize);
    sendText(json.getFormatStr(), Cmd::kFansManagement);
}

void NetHttp::queryFansManagerPlaceTop(const std::string& orderId, int sort) {
    JsonObject json;
    json.putInt("userId", loggedInUser());
    json.putString("orderId", orderId);
    json.putInt("sort", sort);
    sendText(json.getFormatStr(), Cmd::kPlaceFanOnTop);
}

// Asks on behalf of userId with the keys mystarNo and mystarSize; qingStarTuijian names no user
// and uses starNo and starSize.
void NetHttp::qingStarHezuo(int mystarNo, int mystarSize, int userId) {
    JsonObject json;
    json.putInt("mystarNo", mystarNo);
    json.putInt("mystarSize", mystarSize);
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), Cmd::kCelebrityPartners);
}

void NetHttp::qingStarTuijian(int starNo, int starSize) {
    JsonObject json;
    json.putInt("starNo", starNo);
    json.putInt("starSize", starSize);
    sendText(json.getFormatStr(), Cmd::kRecommendedCelebrities);
}

// Pairs with qingDarenTuijian in the same way: this one names a user and has its own paging keys.
void NetHttp::qingDarenHezuo(int myTalentNo, int myTalentSize, int userId) {
    JsonObject json;
    json.putInt("myTalentNo", myTalentNo);
    json.putInt("myTalentSize", myTalentSize);
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), Cmd::kStylistPartners);
}

void NetHttp::qingDarenTuijian(int talentNo, int talentSize) {
    JsonObject json;
    json.putInt("talentNo", talentNo);
    json.putInt("talentSize", talentSize);
    sendText(json.getFormatStr(), Cmd::kRecommendedStylists);
}

void NetHttp::queryCamera(int pageNo, int pageSize) {
    JsonObject json;
    // Read from DataCenter on each call, so a changed app id takes effect with the next request.
    json.putInt("appId", DataCenter::getInstance()->m_appId);
    json.putInt("typeid", kCameraTypeId);
    json.putInt("pageNo", pageNo);
    json.putInt("pageSize", pageSize);
    sendText(json.getFormatStr(), Cmd::kPhotographers);
}

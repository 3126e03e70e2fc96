/*
 * Carries a styling order through both sides' screens. The requester reserves an id, submits the
 * requirement under it, watches the order in list, detail and track, and uploads a photo or a
 * comment; the stylist's desk lists what waits, shows the requirement and the open wardrobe, and
 * accepts, rejects, dresses or certifies. The orders live in OrderBook, reached through book(),
 * which settles payments against the ledger first. Wardrobe and option texts are read from the
 * answers of other commands. Batch and shadow orders share the detail and change commands and are
 * handed on to their own roads.
 */
#include "tools/demo-server/StylingOrderRoads.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/demo-server/BatchOrderRoads.h"
#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/OrderBook.h"
#include "tools/demo-server/OrderPayments.h"
#include "tools/demo-server/ShadowRoads.h"

namespace tv::demo {
namespace {

using Value = rapidjson::Value;
using Allocator = rapidjson::Document::AllocatorType;
using Order = OrderBook::StylingOrder;

// Ids arrive as long long; anything above this would change its value in the cast to int, so the
// range checks come before the casts.
constexpr long long kMaxId = std::numeric_limits<int>::max();
constexpr int kMaxPage = 50;
constexpr int kStylingType = 9;
// openWardrobe() takes this type as no filter at all, not as a garment type of its own.
constexpr int kAllCategories = 6;
// The stylist's sub-account answers the stylist's orders.
constexpr int kSubAccount = 60;
// deskOwner() turns user 60 into 58, so both see and answer the same desk.
constexpr int kSubAccountOwner = 58;
// The requester's row roles of the order list: 1 carries the comment flag, 2 the photo flag.
constexpr int kRoleComment = 1;
constexpr int kRolePhoto = 2;

// A wardrobe item. Closed ones stay in the list with open false, since picturesOf() must still
// find the picture of a garment that is already part of an outfit.
struct Garment {
    int id = 0;
    std::string imageUrl;
    int type = 0;
    int dispose = 0;
    bool open = true;
};

// Copies name and text into the allocator, so temporaries may be passed. The text's length goes
// along, so it is not cut at a zero byte.
void put(Value& object, const char* name, const std::string& text, Allocator& allocator) {
    object.AddMember(Value(name, allocator),
                     Value(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator),
                     allocator);
}

// A long long converts to int and to double equally well, so passing one is ambiguous and does not
// compile; callers cast first, as with static_cast<int>(*tab).
void put(Value& object, const char* name, int number, Allocator& allocator) {
    object.AddMember(Value(name, allocator), Value(number), allocator);
}

void put(Value& object, const char* name, double number, Allocator& allocator) {
    object.AddMember(Value(name, allocator), Value(number), allocator);
}

// Takes a non-const reference because rapidjson moves the value and leaves it null. Results of
// urlList() are therefore put in a named variable first and not used again.
void put(Value& object, const char* name, Value& value, Allocator& allocator) {
    object.AddMember(Value(name, allocator), value, allocator);
}

// {"responseCode":1,"responseMsg":"成功"} to add members to.
rapidjson::Document success() {
    rapidjson::Document answer(rapidjson::kObjectType);
    put(answer, "responseCode", 1, answer.GetAllocator());
    put(answer, "responseMsg", std::string("成功"), answer.GetAllocator());
    return answer;
}

Answer send(const rapidjson::Document& answer) { return Answer::json(JsonText::write(answer)); }

// Go through this function instead of call.state.orders(): it runs OrderPayments::settle() on the
// orders and the ledger first, so a route reads or changes an order only after that step.
OrderBook& book(const RoadCall& call) {
    OrderPayments::settle(call.state.orders(), call.state.account().ledger());
    return call.state.orders();
}

std::string picture(const RoadCall& call, const std::string& name) {
    return call.baseUrl + "/images/" + name;
}

// Gives nothing for a missing, negative or too large value; 0 passes as an id.
std::optional<int> userMember(const RoadCall& call, const char* name) {
    const auto value = call.request.integerMember(name);
    if (!value || *value < 0 || *value > kMaxId) return std::nullopt;
    return static_cast<int>(*value);
}

int deskOwner(int userId) { return userId == kSubAccount ? kSubAccountOwner : userId; }

// Skips what is not a plain positive number and keeps order and repeats: "12,,x7,0,5,12" gives 12,
// 5, 12. Nine digits at most keep std::stoi inside int, as 999999999 is below 2147483647.
std::vector<int> idList(const std::string& text) {
    std::vector<int> ids;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        if (part.empty() || part.size() > 9 ||
            part.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int id = std::stoi(part);
        if (id > 0) ids.push_back(id);
    }
    return ids;
}

// The requester's wardrobe as the wardrobe answer holds it; items the requester keeps closed
// ("isShow" 0) or hid from this order are not open.
std::vector<Garment> wardrobeOf(const RoadCall& call, const Order* order) {
    // A wardrobe answer that cannot be parsed or has no list gives an empty wardrobe, not an
    // error; sendOutfit() then refuses any garment.
    std::vector<Garment> garments;
    rapidjson::Document wardrobe;
    if (!JsonText::parseObject(call.answerFile(StylingOrderRoads::kWardrobe), wardrobe))
        return garments;
    const auto list = wardrobe.FindMember("userWardrobeLlist");
    if (list == wardrobe.MemberEnd() || !list->value.IsArray()) return garments;
    // Without an order only "isShow" decides. With one, a garment 14 that is shown in the wardrobe
    // is closed all the same if the order's hidden text lists 14.
    const std::vector<int> hidden = order ? idList(order->requirement.hidden) : std::vector<int>();
    for (const Value& item : list->value.GetArray()) {
        Garment garment;
        garment.id = JsonText::intMember(item, "apparelId", 0);
        garment.imageUrl = JsonText::stringMember(item, "imageUrl");
        garment.type = JsonText::intMember(item, "type", 0);
        garment.dispose = JsonText::intMember(item, "dispose", 0);
        garment.open = JsonText::intMember(item, "isShow", 1) != 0 &&
                       std::find(hidden.begin(), hidden.end(), garment.id) == hidden.end();
        garments.push_back(garment);
    }
    return garments;
}

// Follows the order of ids, not of the wardrobe, so the first picture belongs to the first garment
// found. Ids the wardrobe does not hold are left out, and the open flag is not looked at.
std::vector<std::string> picturesOf(const std::vector<Garment>& wardrobe,
                                    const std::vector<int>& ids) {
    std::vector<std::string> pictures;
    for (int id : ids) {
        for (const Garment& garment : wardrobe)
            if (garment.id == id) pictures.push_back(garment.imageUrl);
    }
    return pictures;
}

Value urlList(const std::vector<std::string>& urls, Allocator& allocator) {
    Value list(rapidjson::kArrayType);
    for (const std::string& url : urls) {
        Value entry(rapidjson::kObjectType);
        put(entry, "imageUrl", url, allocator);
        list.PushBack(entry, allocator);
    }
    return list;
}

// The option texts of the requirement form by id ("attrubuteList" of the option answer).
std::map<int, std::string> optionTexts(const RoadCall& call) {
    // Stays empty if the option answer cannot be read; optionText() then finds nothing and the
    // requirement is stored with blank texts.
    std::map<int, std::string> texts;
    rapidjson::Document options;
    if (!JsonText::parseObject(call.answerFile(StylingOrderRoads::kOptions), options)) return texts;
    const auto list = options.FindMember("attrubuteList");
    if (list == options.MemberEnd() || !list->value.IsArray()) return texts;
    for (const Value& option : list->value.GetArray())
        texts[JsonText::intMember(option, "id", 0)] = JsonText::stringMember(option, "attribute");
    return texts;
}

// Ids without a text vanish along with their comma: with 3 = A and 4 = B known, "3,9,4" becomes
// "A,B".
std::string optionText(const std::map<int, std::string>& texts, const std::string& ids) {
    std::string joined;
    for (int id : idList(ids)) {
        const auto found = texts.find(id);
        if (found == texts.end()) continue;
        if (!joined.empty()) joined += ",";
        joined += found->second;
    }
    return joined;
}

// An order's own photo wins; else it is the first picture of the outfit, and empty text while
// there is none. Without a photo each call parses the wardrobe answer anew.
std::string outfitPicture(const RoadCall& call, const Order& order) {
    if (!order.photoPicture.empty()) return picture(call, order.photoPicture);
    const std::vector<std::string> pictures = picturesOf(wardrobeOf(call, nullptr), order.garments);
    return pictures.empty() ? std::string() : pictures.front();
}

// Searches from the newest entry back, so a step logged twice gives its latest date. Empty text
// means the order has not logged the step, which deskDetail() uses to leave it out.
std::string dateOfStep(const Order& order, int step) {
    for (auto entry = order.log.rbegin(); entry != order.log.rend(); ++entry)
        if (entry->step == step) return entry->date;
    return {};
}

Answer changeAnswer(const RoadCall& call, OrderBook::Change change) {
    switch (change) {
        case OrderBook::Change::Done:
            return send(success());
        case OrderBook::Change::Unknown:
            return call.refuse("no such order");
        case OrderBook::Change::NotYours:
            return call.refuse("the order is not yours");
        case OrderBook::Change::NotNow:
            break;
    }
    return call.refuse("the order cannot be changed in its state");
}

// --- rows of the requester's list

bool inTab(int tab, int status) {
    // Tab 3 is whatever tabs 1 and 2 do not take, so a status added to OrderBook shows up there
    // until it is listed above. Tab 0 reaches the default and shows all.
    switch (tab) {
        case 1:
            return status == OrderBook::kUnpaid;
        case 2:
            return status == OrderBook::kPaid || status == OrderBook::kAccepted ||
                   status == OrderBook::kOutfitSent || status == OrderBook::kAwaitingComment;
        case 3:
            return !inTab(1, status) && !inTab(2, status);
        default:
            return true;
    }
}

Value stylingRow(const RoadCall& call, const Order& order, Allocator& allocator) {
    Value row(rapidjson::kObjectType);
    put(row, "orderId", order.orderId, allocator);
    put(row, "NAME", OrderBook::nickName(order.stylist), allocator);
    // Ten characters are the date in "YYYY-MM-DD HH:MM:SS"; substr(0, 10) keeps a shorter text
    // whole.
    put(row, "createDate", order.createDate.substr(0, 10), allocator);
    put(row, "price", order.price, allocator);
    put(row, "photo", picture(call, OrderBook::avatar(order.stylist)), allocator);
    // The role tells which flag the row carries. While the status is kOutfitSent it is 2 and
    // "identification" counts, 1 when the photo is at kPhotoSent; in any other status it is 1 and
    // "commentStatus" counts.
    const bool photoStep = order.status == OrderBook::kOutfitSent;
    put(row, "user_role", photoStep ? kRolePhoto : kRoleComment, allocator);
    put(row, "status", order.status, allocator);
    put(row, "commentStatus", order.commented, allocator);
    put(row, "identification", order.photo == OrderBook::kPhotoSent ? 1 : 0, allocator);
    put(row, "orderType", kStylingType, allocator);
    return row;
}

// Gives a service order the same members as stylingRow(), so that both kinds fit in one list. The
// order's detail takes the place of the stylist's name, and picture, role and flags are constants.
Value serviceRow(const OrderBook::ServiceOrder& order, Allocator& allocator) {
    Value row(rapidjson::kObjectType);
    put(row, "orderId", order.orderId, allocator);
    put(row, "NAME", order.detail, allocator);
    put(row, "createDate", order.createDate.substr(0, 10), allocator);
    put(row, "price", order.price, allocator);
    put(row, "photo", std::string(), allocator);
    put(row, "user_role", kRoleComment, allocator);
    put(row, "status", order.status, allocator);
    put(row, "commentStatus", 1, allocator);
    put(row, "identification", 1, allocator);
    put(row, "orderType", order.type, allocator);
    return row;
}

// --- rows of the stylist's desk

// The desk's tabs ask for 1 (to answer), 2 (to dress), 3 (photos to certify) and 7 (finished).
bool onDeskTab(int tab, const Order& order) {
    // Shared by tabs 3 and 7 so that an order is on one of them at most. A dressed order whose
    // photo awaits certifying is on 3; without a photo, or for a stylist who does not certify, the
    // same status puts it on 7.
    const bool certifying = order.status == OrderBook::kOutfitSent &&
                            order.photo == OrderBook::kPhotoSent &&
                            OrderBook::certifiesPhotos(order.stylist);
    switch (tab) {
        case 1:
            return order.status == OrderBook::kPaid;
        case 2:
            return order.status == OrderBook::kAccepted;
        case 3:
            return certifying;
        case 7:
            return !certifying && (order.status == OrderBook::kOutfitSent ||
                                   order.status == OrderBook::kAwaitingComment ||
                                   order.status == OrderBook::kDone);
        default:
            return false;
    }
}

// The count of open garments is passed in, since it takes the wardrobe as this order sees it,
// which deskTab() has at hand.
Value deskRow(const RoadCall& call, const Order& order, int openGarments, Allocator& allocator) {
    Value row(rapidjson::kObjectType);
    put(row, "orderId", order.orderId, allocator);
    put(row, "photo", picture(call, OrderBook::avatar(order.requester)), allocator);
    put(row, "nick_name", OrderBook::nickName(order.requester), allocator);
    put(row, "name", OrderBook::nickName(order.requester), allocator);
    put(row, "demand", order.requirement.demand, allocator);
    put(row, "datediff1", 24, allocator);
    put(row, "datediff2", 48, allocator);
    put(row, "transactionAmount", order.price, allocator);
    put(row, "apparels", openGarments, allocator);
    put(row, "applyer", order.requester, allocator);
    put(row, "collocationImageUrl", outfitPicture(call, order), allocator);
    put(row, "createdate", order.createDate.substr(0, 10), allocator);
    // The last log entry dates the order's latest change; an order without entries falls back to
    // its creation date, as back() on an empty log is undefined.
    const std::string last = order.log.empty() ? order.createDate : order.log.back().date;
    put(row, "date", last.substr(0, 10), allocator);
    put(row, "commentStatus", order.commented, allocator);
    return row;
}

// Used for the desk's detail and for the dressing screen, so a member added here shows in both.
// "weaher" is the spelling of the protocol: submitRequirement() reads it the same way.
Value requirementOf(const RoadCall& call, const Order& order, Allocator& allocator) {
    Value detail(rapidjson::kObjectType);
    const OrderBook::Requirement& asked = order.requirement;
    put(detail, "photo", picture(call, OrderBook::avatar(order.requester)), allocator);
    put(detail, "nick_name", OrderBook::nickName(order.requester), allocator);
    put(detail, "orderId", order.orderId, allocator);
    put(detail, "season", asked.season, allocator);
    put(detail, "occasion", asked.occasion, allocator);
    put(detail, "style", asked.style, allocator);
    put(detail, "identity", asked.identity, allocator);
    put(detail, "weaher", asked.weather, allocator);
    put(detail, "temperature", asked.temperature, allocator);
    put(detail, "demand", asked.demand, allocator);
    return detail;
}

// An absent id and an unknown one both give nothing, and callers answer both with one refusal. The
// result is a copy: changes have to go through OrderBook by order id.
std::optional<Order> orderOf(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    if (orderId.empty()) return std::nullopt;
    return book(call).styling(orderId);
}

}  // namespace

// --- the requester

Answer StylingOrderRoads::reservePayOrder(const RoadCall& call) {
    // First step of an order. The id reserved here has to come back in submitRequirement(), which
    // refuses an id that was not handed out or is already used.
    rapidjson::Document answer = success();
    put(answer, "orderId", book(call).reservePayOrder(), answer.GetAllocator());
    return send(answer);
}

Answer StylingOrderRoads::submitRequirement(const RoadCall& call) {
    const auto requester = userMember(call, "userId");
    const auto stylist = userMember(call, "starId");
    const std::string orderId = call.request.member("orderId");
    if (!requester || !stylist || orderId.empty())
        return call.refuse("\"userId\", \"starId\" and \"orderId\" are needed");
    if (*stylist == *requester) return call.refuse("an order for oneself");
    // The request carries option ids such as "3,4", but the order keeps their texts, so the
    // screens that show it later need no option list.
    const std::map<int, std::string> texts = optionTexts(call);
    OrderBook::Requirement asked;
    asked.season = optionText(texts, call.request.member("season"));
    asked.occasion = optionText(texts, call.request.member("occasion"));
    asked.style = optionText(texts, call.request.member("style"));
    asked.identity = optionText(texts, call.request.member("identity"));
    asked.weather = optionText(texts, call.request.member("weaher"));
    asked.temperature = call.request.member("temperature");
    asked.demand = call.request.member("demand");
    // Ids of garments kept out of this order; the text is stored as it came and split by idList()
    // in wardrobeOf().
    asked.hidden = call.request.member("isShow");
    asked.preferred = call.request.member("prior");
    const auto order = book(call).submit(orderId, *requester, *stylist, asked);
    if (!order) return call.refuse("the order id was not handed out or is used");
    // Comes after submit(), because it registers the order the book returned; a refused id never
    // gets this far.
    OrderPayments::registerOrder(*order, call.state.account().ledger());
    rapidjson::Document answer = success();
    auto& allocator = answer.GetAllocator();
    Value info(rapidjson::kObjectType);
    put(info, "transactionAmount", order->price, allocator);
    put(info, "orderId", order->orderId, allocator);
    put(answer, "orderInfo", info, allocator);
    return send(answer);
}

// Three sources form one list: styling orders, then shadow orders, then the book's services. The
// tab filters each of them and the page is cut from the joined list, so one page can hold several
// kinds.
Answer StylingOrderRoads::myOrders(const RoadCall& call) {
    const auto userId = userMember(call, "userId");
    const auto tab = call.request.integerMember("status");
    const auto first = call.request.integerMember("pageNo");
    const auto size = call.request.integerMember("pageSize");
    if (!userId || !tab || !first || !size)
        return call.refuse("\"userId\", \"status\", \"pageNo\" and \"pageSize\" are needed");
    if (*tab < 0 || *tab > 3 || *first < 0 || *first > kMaxId || *size < 1 || *size > kMaxPage)
        return call.refuse("no such page");
    rapidjson::Document answer = success();
    auto& allocator = answer.GetAllocator();
    put(answer, "status", static_cast<int>(*tab), allocator);
    Value rows(rapidjson::kArrayType);
    for (const Order& order : book(call).requestedBy(*userId))
        if (inTab(static_cast<int>(*tab), order.status))
            rows.PushBack(stylingRow(call, order, allocator), allocator);
    std::vector<OrderBook::ServiceOrder> services = ShadowRoads::serviceOrders(call, *userId);
    for (auto& service : book(call).servicesOf(*userId)) services.push_back(std::move(service));
    for (const auto& service : services)
        if (inTab(static_cast<int>(*tab), service.status))
            rows.PushBack(serviceRow(service, allocator), allocator);
    Value page(rapidjson::kArrayType);
    // pageNo is used as a row offset, not multiplied by pageSize: pageNo 10 with pageSize 5 gives
    // rows 10 to 14. PushBack moves each row out and leaves a null in rows, which does not matter
    // because each index is visited once.
    for (long long i = *first; i < *first + *size && i < static_cast<long long>(rows.Size()); ++i)
        page.PushBack(rows[static_cast<rapidjson::SizeType>(i)], allocator);
    put(answer, "OrdersList", page, allocator);
    return send(answer);
}

// One command serves four kinds of order. Batch and shadow orders are told apart by id and
// answered by their own roads before the book is asked; then services are tried, and styling
// orders last.
Answer StylingOrderRoads::orderDetail(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    if (orderId.empty()) return call.refuse("\"orderId\" is needed");
    if (BatchOrderRoads::isBatchOrder(orderId)) return BatchOrderRoads::detail(call);
    if (ShadowRoads::isShadowOrder(call, orderId)) return ShadowRoads::orderDetail(call);
    rapidjson::Document answer = success();
    auto& allocator = answer.GetAllocator();
    Value info(rapidjson::kObjectType);
    if (const auto service = book(call).service(orderId)) {
        put(answer, "orderType", service->type, allocator);
        put(info, "status", service->status, allocator);
        put(info, "orderId", service->orderId, allocator);
        put(info, "ordertime", service->type == 4 ? service->validity : service->createDate,
            allocator);
        put(info, "createtime", service->createDate, allocator);
        put(info, "price", service->price, allocator);
        put(info, "packageType", service->detail, allocator);
        put(info, "effectivePeriod", service->validity, allocator);
        put(info, "mobile", service->detail, allocator);
        put(answer, "ordresInfo", info, allocator);
        return send(answer);
    }
    const auto order = book(call).styling(orderId);
    if (!order) return call.refuse("no such order");
    put(answer, "orderType", kStylingType, allocator);
    const OrderBook::Requirement& asked = order->requirement;
    put(info, "status", order->status, allocator);
    // Sends the photo state as it is, unlike stylingRow(), which narrows it to 0 or 1 under the
    // same name.
    put(info, "identification", order->photo, allocator);
    put(info, "createDate", order->createDate, allocator);
    put(info, "date", order->log.empty() ? order->createDate : order->log.back().date, allocator);
    put(info, "season", asked.season, allocator);
    put(info, "occasion", asked.occasion, allocator);
    put(info, "style", asked.style, allocator);
    put(info, "identity", asked.identity, allocator);
    put(info, "demand", asked.demand, allocator);
    put(info, "approver", order->stylist, allocator);
    put(info, "NAME", OrderBook::nickName(order->stylist), allocator);
    put(info, "photo", picture(call, OrderBook::avatar(order->stylist)), allocator);
    put(info, "price", order->price, allocator);
    put(info, "message", order->message.empty() ? order->giftWords : order->message, allocator);
    put(info, "collocationImageUrl", outfitPicture(call, *order), allocator);
    put(info, "orderId", order->orderId, allocator);
    put(info, "packageType",
        std::string(OrderBook::certifiesPhotos(order->stylist) ? "名人搭配" : "达人搭配"),
        allocator);
    put(answer, "ordresInfo", info, allocator);
    Value pictures = urlList(picturesOf(wardrobeOf(call, nullptr), order->garments), allocator);
    put(answer, "apparelImageUrlList", pictures, allocator);
    return send(answer);
}

Answer StylingOrderRoads::orderTrack(const RoadCall& call) {
    const auto order = orderOf(call);
    if (!order) return call.refuse("no such order");
    rapidjson::Document answer = success();
    auto& allocator = answer.GetAllocator();
    // userType is 1 or 2 for the stylist, 2 being one who certifies photos, and 3 for the
    // requester. Any actor who is not the requester gets the stylist's number.
    const int stylistKind = OrderBook::certifiesPhotos(order->stylist) ? 2 : 1;
    Value head(rapidjson::kObjectType);
    put(head, "userType", stylistKind, allocator);
    put(head, "id", order->stylist, allocator);
    put(head, "nick_name", OrderBook::nickName(order->stylist), allocator);
    put(head, "createDate", order->createDate, allocator);
    put(head, "photo", picture(call, OrderBook::avatar(order->stylist)), allocator);
    put(head, "price", order->price, allocator);
    put(answer, "ordermsg", head, allocator);
    Value log(rapidjson::kArrayType);
    int id = 1;
    for (const OrderBook::LogEntry& step : order->log) {
        Value entry(rapidjson::kObjectType);
        const bool byRequester = step.actor == order->requester;
        put(entry, "id", std::to_string(id++), allocator);
        put(entry, "userType", byRequester ? 3 : stylistKind, allocator);
        put(entry, "nick_name", OrderBook::nickName(step.actor), allocator);
        put(entry, "name", OrderBook::nickName(step.actor), allocator);
        put(entry, "arisesDate", step.date, allocator);
        put(entry, "photo", picture(call, OrderBook::avatar(step.actor)), allocator);
        put(entry, "dynamic", step.step, allocator);
        put(entry, "identity", step.identity, allocator);
        log.PushBack(entry, allocator);
    }
    put(answer, "logList", log, allocator);
    return send(answer);
}

Answer StylingOrderRoads::changeOrder(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    const auto type = call.request.integerMember("type");
    if (orderId.empty() || !type) return call.refuse("\"orderId\" and \"type\" are needed");
    if (BatchOrderRoads::isBatchOrder(orderId)) return BatchOrderRoads::change(call);
    if (ShadowRoads::isShadowOrder(call, orderId)) return ShadowRoads::changeOrder(call);
    OrderBook& orders = book(call);
    int owner = 0;
    if (const auto order = orders.styling(orderId)) owner = order->requester;
    if (const auto service = orders.service(orderId)) owner = service->owner;
    if (owner == 0) return call.refuse("no such order");
    OrderBook::Change change = OrderBook::Change::NotNow;
    if (*type == 1)
        change = orders.cancel(orderId, owner);
    else if (*type == 2)
        change = orders.remove(orderId, owner);
    else
        return call.refuse("\"type\" is 1 (cancel) or 2 (delete)");
    rapidjson::Document answer = success();
    // A change the order's state does not allow is still a success envelope, with orderMsg 0 in
    // place of 1; the client has to look at orderMsg, not at responseCode.
    put(answer, "orderMsg", change == OrderBook::Change::Done ? 1 : 0, answer.GetAllocator());
    return send(answer);
}

Answer StylingOrderRoads::outfitPictures(const RoadCall& call) {
    const auto order = orderOf(call);
    if (!order) return call.refuse("no such order");
    rapidjson::Document answer = success();
    auto& allocator = answer.GetAllocator();
    Value pictures = urlList(picturesOf(wardrobeOf(call, nullptr), order->garments), allocator);
    put(answer, "apparelImageUrlList", pictures, allocator);
    return send(answer);
}

// A photo without a comment is the photo sent back; with stars it is the comment.
Answer StylingOrderRoads::photoUpload(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    const FilePart* photo = call.request.file("fileUp");
    if (orderId.empty()) return call.refuse("\"orderId\" is needed");
    if (!photo || photo->bytes.empty()) return call.refuse("no photo in \"fileUp\"");
    OrderBook& orders = book(call);
    const auto order = orders.styling(orderId);
    if (!order) return call.refuse("no such order");
    // Kept under a name of its own, fetched like the fixture pictures.
    const std::string name = call.state.uploads().keep("photo-", photo->bytes);
    const float score = std::stof("0" + call.request.member("score").substr(0, 8));
    const std::string text = call.request.member("commentContent");
    // The order's status picks the action, not the score: in kAwaitingComment the upload is the
    // comment with its picture, score and text, and in any other status it is tried as the
    // sent-back photo, where score and text go unused.
    const bool comment = order->status == OrderBook::kAwaitingComment;
    const OrderBook::Change change =
        comment ? orders.comment(orderId, name, score, text) : orders.sendBackPhoto(orderId, name);
    rapidjson::Document answer = success();
    put(answer, "orderMsg", change == OrderBook::Change::Done ? 1 : 0, answer.GetAllocator());
    return send(answer);
}

// --- the stylist

Answer StylingOrderRoads::deskTab(const RoadCall& call) {
    const auto stylist = userMember(call, "approver");
    const auto tab = call.request.integerMember("status");
    const auto pageNo = call.request.integerMember("pageNo");
    const auto size = call.request.integerMember("pageSize");
    if (!stylist || !tab || !pageNo || !size)
        return call.refuse("\"approver\", \"status\", \"pageNo\" and \"pageSize\" are needed");
    if (*pageNo < 0 || *pageNo > kMaxId || *size < 1 || *size > kMaxPage)
        return call.refuse("no such page");
    rapidjson::Document answer = success();
    auto& allocator = answer.GetAllocator();
    std::vector<Order> shown;
    for (const Order& order : book(call).receivedBy(deskOwner(*stylist)))
        if (onDeskTab(static_cast<int>(*tab), order)) shown.push_back(order);
    // Counts the whole tab before the page is cut, so the client can work out how many pages there
    // are.
    put(answer, "count", static_cast<int>(shown.size()), allocator);
    // Pages count from 1; page 0 is the first page too.
    const long long first = (std::max(*pageNo, 1LL) - 1) * *size;
    Value rows(rapidjson::kArrayType);
    // Flat list for all orders of the page; orderId ties each cell to its row.
    Value grid(rapidjson::kArrayType);
    // Read once for the pictures, because they do not depend on what an order hides. The count of
    // open garments does, so the loop reads the wardrobe again with the order at hand.
    const std::vector<Garment> wardrobe = wardrobeOf(call, nullptr);
    // With pageNo 3 and pageSize 10, first is (3 - 1) * 10 = 20 and the page shows positions 20 to
    // 29. A page past the end has empty lists but still the full count.
    for (long long i = first; i < first + *size && i < static_cast<long long>(shown.size()); ++i) {
        const Order& order = shown[static_cast<size_t>(i)];
        const std::vector<Garment> open = wardrobeOf(call, &order);
        const int openCount = static_cast<int>(
            std::count_if(open.begin(), open.end(), [](const Garment& g) { return g.open; }));
        rows.PushBack(deskRow(call, order, openCount, allocator), allocator);
        for (const std::string& url : picturesOf(wardrobe, order.garments)) {
            Value cell(rapidjson::kObjectType);
            put(cell, "orderId", order.orderId, allocator);
            put(cell, "imageUrl", url, allocator);
            grid.PushBack(cell, allocator);
        }
    }
    put(answer, "orders", rows, allocator);
    put(answer, "gonggeList", grid, allocator);
    return send(answer);
}

Answer StylingOrderRoads::deskDetail(const RoadCall& call) {
    const auto order = orderOf(call);
    if (!order) return call.refuse("no such order");
    rapidjson::Document answer = success();
    auto& allocator = answer.GetAllocator();
    put(answer, "applyerUserId", order->requester, allocator);
    Value detail = requirementOf(call, *order, allocator);
    put(detail, "message", order->message.empty() ? order->giftWords : order->message, allocator);
    put(detail, "collocationImageUrl", outfitPicture(call, *order), allocator);
    put(detail, "createDate", order->createDate, allocator);
    put(detail, "date", order->log.empty() ? order->createDate : order->log.back().date, allocator);
    put(answer, "toBeAcceptedOrderDetails", detail, allocator);
    Value steps(rapidjson::kArrayType);
    for (const int step :
         {OrderBook::kStepAccepted, OrderBook::kStepDressed, OrderBook::kStepDone}) {
        const std::string date = dateOfStep(*order, step);
        // A step the order has not logged has no date and gets no entry, so the list can be
        // shorter than three.
        if (date.empty()) continue;
        Value entry(rapidjson::kObjectType);
        put(entry, "dynamic", step, allocator);
        put(entry, "arisesDate", date, allocator);
        steps.PushBack(entry, allocator);
    }
    put(answer, "orderDynamiCrecordList", steps, allocator);
    // One read serves two lists: the open garments to choose from, and the chosen ones, whose
    // pictures picturesOf() finds even if the garment is closed by now.
    const std::vector<Garment> wardrobe = wardrobeOf(call, &*order);
    std::vector<std::string> open;
    for (const Garment& garment : wardrobe)
        if (garment.open) open.push_back(garment.imageUrl);
    Value openList = urlList(open, allocator);
    put(answer, "apparelList", openList, allocator);
    Value chosen = urlList(picturesOf(wardrobe, order->garments), allocator);
    put(answer, "tColCollocationGongGeList", chosen, allocator);
    return send(answer);
}

Answer StylingOrderRoads::requirementToDress(const RoadCall& call) {
    const auto order = orderOf(call);
    if (!order) return call.refuse("no such order");
    rapidjson::Document answer = success();
    auto& allocator = answer.GetAllocator();
    Value list(rapidjson::kArrayType);
    list.PushBack(requirementOf(call, *order, allocator), allocator);
    put(answer, "tColCollOrderMap", list, allocator);
    return send(answer);
}

Answer StylingOrderRoads::openWardrobe(const RoadCall& call) {
    const auto order = orderOf(call);
    const auto type = call.request.integerMember("type");
    if (!order) return call.refuse("no such order");
    if (!type) return call.refuse("\"type\" is needed");
    rapidjson::Document answer = success();
    auto& allocator = answer.GetAllocator();
    Value list(rapidjson::kArrayType);
    for (const Garment& garment : wardrobeOf(call, &*order)) {
        // Closed garments are left out whatever the type asked for. Type 2 gives the open garments
        // of type 2, and kAllCategories gives every open one.
        if (!garment.open || (*type != kAllCategories && garment.type != *type)) continue;
        Value entry(rapidjson::kObjectType);
        put(entry, "imageUrl", garment.imageUrl, allocator);
        put(entry, "apparelId", garment.id, allocator);
        put(entry, "dispose", garment.dispose, allocator);
        put(entry, "type", garment.type, allocator);
        list.PushBack(entry, allocator);
    }
    put(answer, "apparellist", list, allocator);
    return send(answer);
}

// Only garments of the requester's open wardrobe can make the outfit.
Answer StylingOrderRoads::sendOutfit(const RoadCall& call) {
    const auto order = orderOf(call);
    const auto stylist = userMember(call, "userId");
    if (!order || !stylist) return call.refuse("\"orderId\" of an order and \"userId\" are needed");
    // Collected in the order of the part names, top first and ornament last. The order of ids
    // matters, as picturesOf() keeps it and outfitPicture() takes the first picture.
    std::vector<int> ids;
    for (const char* part : {"topId", "pantsId", "skirtId", "shoesId", "ornamentId"}) {
        for (int id : idList(call.request.member(part))) ids.push_back(id);
    }
    // Read with the order, so garments the requester hid from it count as closed.
    const std::vector<Garment> wardrobe = wardrobeOf(call, &*order);
    for (int id : ids) {
        const bool open = std::any_of(wardrobe.begin(), wardrobe.end(),
                                      [id](const Garment& g) { return g.id == id && g.open; });
        // One closed or unknown garment refuses the whole outfit before the book is asked to store
        // it.
        if (!open) return call.refuse("garment " + std::to_string(id) + " is not open to you");
    }
    // Reached too when the parts held only text that idList() drops, such as "0" or "abc".
    if (ids.empty()) return call.refuse("an outfit needs a garment");
    return changeAnswer(call, book(call).sendOutfit(order->orderId, deskOwner(*stylist), ids,
                                                    call.request.member("message")));
}

Answer StylingOrderRoads::answerOrder(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    const auto stylist = userMember(call, "approver");
    const std::string action = call.request.member("action");
    if (orderId.empty() || !stylist) return call.refuse("\"orderId\" and \"approver\" are needed");
    const std::string reason = call.request.member("message");
    OrderBook& orders = book(call);
    // Each action is carried out in the name of the desk's owner, so user 60 accepts, rejects and
    // certifies as 58.
    const int owner = deskOwner(*stylist);
    if (action == "doAcceptOrder") return changeAnswer(call, orders.accept(orderId, owner));
    if (action == "doRejectOrder") return changeAnswer(call, orders.reject(orderId, owner, reason));
    // Passing a photo drops the request's message; only a rejected order or a failed photo hands
    // the reason on.
    if (action == "doAuthenticatePass")
        return changeAnswer(call, orders.certify(orderId, owner, true, ""));
    if (action == "doAuthenticateUnPass")
        return changeAnswer(call, orders.certify(orderId, owner, false, reason));
    return call.refuse("unknown \"action\"");
}

}  // namespace tv::demo

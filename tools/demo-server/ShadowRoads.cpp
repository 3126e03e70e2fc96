/*
 * Answers the photographer commands from two stores: ShadowBook holds the photographers and their
 * orders, and the payment ledger knows which orders are paid. The commands reach the book through
 * shadows(), which seeds it on the way. A booking goes into the book first and then into the
 * ledger under the same order id. Later reads ask the ledger by that id, so the paid status is
 * worked out at each look and not written back to the book.
 */
#include "tools/demo-server/ShadowRoads.h"

#include <rapidjson/document.h>

#include <limits>

#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/PaymentLedger.h"
#include "tools/demo-server/TextChecks.h"

namespace tv::demo {
namespace {

using Allocator = rapidjson::Document::AllocatorType;

// Numbers of a request are compared with this limit before they are narrowed to int.
constexpr long long kMaxId = std::numeric_limits<int>::max();
constexpr const char* kShadowFixture = "903-city-shadows";

constexpr const char* kTradeContent = "影子拍照";
// The book counts in yuan and the ledger in fen.
constexpr long long kFenPerYuan = 100;

PaymentLedger& ledger(const RoadCall& call) { return call.state.account().ledger(); }

// The answer file is parsed at each call, but seedOnce() takes only the first object it gets. When
// the file does not parse, the command goes on with the book as it stands.
ShadowBook& shadows(const RoadCall& call) {
    ShadowBook& book = call.state.content().shadows;
    rapidjson::Document fixture;
    if (JsonText::parseObject(call.answerFile(kShadowFixture), fixture)) book.seedOnce(fixture);
    return book;
}

// An unpaid booking is paid once the platform has taken its money.
int statusOf(const RoadCall& call, const ShadowBook::Order& order) {
    // The ledger is asked only while the book says unpaid, so a cancelled order stays cancelled
    // whatever the ledger holds.
    if (order.status == ShadowBook::kUnpaid && ledger(call).isPaid(order.orderId))
        return ShadowBook::kPaid;
    return order.status;
}

// Name and value are both copied into the allocator, so the caller may pass temporaries.
void addText(rapidjson::Value& object, const char* name, const std::string& value,
             Allocator& allocator) {
    object.AddMember(rapidjson::Value(name, allocator), rapidjson::Value(value.c_str(), allocator),
                     allocator);
}

}  // namespace

Answer ShadowRoads::cityShadows(const RoadCall& call) {
    const auto cityId = call.request.integerMember("cityId");
    const auto start = call.request.integerMember("startNum");
    const auto num = call.request.integerMember("num");
    // A "num" outside 1 to 100 is refused, not cut down to the limit.
    if (!cityId || !start || *start < 0 || *start > kMaxId || !num || *num < 1 ||
        *num > kMaxPageSize)
        return call.refuse("\"cityId\", \"startNum\" and \"num\" are needed");
    rapidjson::Document answer = JsonText::successAnswer("成功");
    auto& allocator = answer.GetAllocator();
    rapidjson::Value list;
    // An id beyond int is clamped, since plain narrowing could turn it into another city's:
    // 4294967297 would become 1.
    shadows(call).cityPage(static_cast<int>(std::clamp(*cityId, 0LL, kMaxId)),
                           static_cast<size_t>(*start), static_cast<size_t>(*num), list, allocator);
    answer.AddMember("shadowList", list, allocator);
    return Answer::json(JsonText::write(answer));
}

Answer ShadowRoads::bookShadow(const RoadCall& call) {
    // A request with both members is a booking, and its "orderId" is ignored.
    if (!call.request.hasMember("shadowId") && call.request.hasMember("orderId"))
        return cancelBooking(call);
    const auto userId = call.request.integerMember("userId");
    const auto shadowId = call.request.integerMember("shadowId");
    const auto count = call.request.integerMember("count");
    const std::string weixin = call.request.member("weixin");
    // The request is checked before book() is called, because that call already stores the order.
    // Only the search for the shadow is left to it.
    if (!userId || *userId <= 0 || *userId > kMaxId ||
        !call.state.isKnownUser(static_cast<int>(*userId)))
        return call.refuse("a logged-in \"userId\" is needed");
    if (!count || *count < 1 || *count > kMaxPhotos) return call.refuse("no such number of photos");
    if (weixin.empty() || TextChecks::characters(weixin) > kMaxWeixinChars)
        return call.refuse("a WeChat id of up to 30 characters is needed");
    if (!shadowId || *shadowId <= 0 || *shadowId > kMaxId)
        return call.refuse("\"shadowId\" is needed");
    const std::optional<ShadowBook::Order> order =
        shadows(call).book(static_cast<int>(*userId), static_cast<int>(*shadowId),
                           static_cast<int>(*count), weixin, PaymentLedger::now());
    if (!order) return call.refuse("no shadow " + std::to_string(*shadowId));
    // The platform takes the payment: the account payment or the payment page.
    PaymentLedger::Order payable;
    // The ledger entry carries the book's order id; statusOf() finds the payment by it.
    payable.orderId = order->orderId;
    payable.userId = order->userId;
    // Three photos at 50 yuan make 150 yuan, which the ledger gets as 15000 fen.
    payable.price = order->price() * kFenPerYuan;
    payable.content = kTradeContent;
    payable.time = order->createTime;
    ledger(call).addOrder(payable);
    rapidjson::Document answer = JsonText::successAnswer("下单成功");
    auto& allocator = answer.GetAllocator();
    // The answer names the price in yuan, unlike the ledger entry.
    answer.AddMember("price", static_cast<double>(order->price()), allocator);
    addText(answer, "orderId", order->orderId, allocator);
    addText(answer, "createTime", order->createTime, allocator);
    return Answer::json(JsonText::write(answer));
}

// The cancel form of the booking command: an unpaid order is cancelled, and one that is gone or
// cancelled already counts as cancelled.
Answer ShadowRoads::cancelBooking(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    if (orderId.empty()) return call.refuse("\"orderId\" is needed");
    ShadowBook& book = shadows(call);
    const std::optional<ShadowBook::Order> order = book.order(orderId);
    // The status comes from statusOf() because the book still lists a paid order as unpaid;
    // looking at the book alone would let a paid order be cancelled.
    const int status = order ? statusOf(call, *order) : ShadowBook::kCancelled;
    if (status != ShadowBook::kUnpaid && status != ShadowBook::kCancelled)
        return call.refuse("only an unpaid order can be cancelled");
    // The result is not needed: false is what an order gives that is gone or cancelled already,
    // and this command answers both with success.
    book.cancel(orderId);
    rapidjson::Document answer = JsonText::successAnswer("已取消");
    auto& allocator = answer.GetAllocator();
    // For an order that is gone the answer still has all its members, with a price of 0 and an
    // empty time.
    answer.AddMember("price", order ? static_cast<double>(order->price()) : 0.0, allocator);
    addText(answer, "orderId", orderId, allocator);
    addText(answer, "createTime", order ? order->createTime : std::string(), allocator);
    return Answer::json(JsonText::write(answer));
}

std::vector<OrderBook::ServiceOrder> ShadowRoads::serviceOrders(const RoadCall& call, int userId) {
    std::vector<OrderBook::ServiceOrder> services;
    // ordersOf() gives the newest order first, and the list keeps that order.
    for (const ShadowBook::Order& order : shadows(call).ordersOf(userId)) {
        OrderBook::ServiceOrder service;
        service.orderId = order.orderId;
        service.owner = order.userId;
        service.type = kPaidPhotoOrder;
        service.status = statusOf(call, order);
        service.price = order.price();
        service.createDate = order.createTime;
        // A booking of 3 photos with the shadow "A" reads "A 拍照 3 张".
        service.detail = order.shadowName + " 拍照 " + std::to_string(order.count) + " 张";
        services.push_back(service);
    }
    return services;
}

bool ShadowRoads::isShadowOrder(const RoadCall& call, const std::string& orderId) {
    // A cancelled order is still in the book and counts; a deleted one no longer does.
    return shadows(call).order(orderId).has_value();
}

Answer ShadowRoads::orderDetail(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    // The name, picture and price shown are those copied into the order when it was booked.
    const std::optional<ShadowBook::Order> order = shadows(call).order(orderId);
    if (!order) return call.refuse("no such order");
    rapidjson::Document answer = JsonText::successAnswer("成功");
    auto& allocator = answer.GetAllocator();
    answer.AddMember("orderType", kPaidPhotoOrder, allocator);
    rapidjson::Value info(rapidjson::kObjectType);
    addText(info, "orderId", order->orderId, allocator);
    addText(info, "ordertime", order->createTime, allocator);
    info.AddMember("price", static_cast<double>(order->price()), allocator);
    info.AddMember("number", order->count, allocator);
    info.AddMember("cost", static_cast<double>(order->cost), allocator);
    addText(info, "cusphoto", order->shadowPhoto, allocator);
    addText(info, "cusname", order->shadowName, allocator);
    info.AddMember("status", statusOf(call, *order), allocator);
    // The member names are part of the answer's format, so a changed spelling changes what the
    // client receives.
    answer.AddMember("ordresInfo", info, allocator);
    return Answer::json(JsonText::write(answer));
}

Answer ShadowRoads::changeOrder(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    ShadowBook& book = shadows(call);
    const std::optional<ShadowBook::Order> order = book.order(orderId);
    if (!order) return call.refuse("no such order");
    const auto type = call.request.integerMember("type");
    bool done = false;
    if (type && *type == 1) {
        // Cancelling an order twice is refused here, while cancelBooking() answers the second time
        // with success.
        done = statusOf(call, *order) == ShadowBook::kUnpaid && book.cancel(orderId);
        if (!done) return call.refuse("only an unpaid order can be cancelled");
    } else if (type && *type == 2) {
        // Deleting does not look at the status: an order in any state is removed.
        done = book.remove(orderId);
    }
    if (!done) return call.refuse("\"type\" is 1 (cancel) or 2 (delete)");
    rapidjson::Document answer = JsonText::successAnswer("成功");
    answer.AddMember("orderMsg", 1, answer.GetAllocator());
    return Answer::json(JsonText::write(answer));
}

}  // namespace tv::demo

/*
 * Creates, shows, cancels and deletes batch cut-out orders, which live in two places: the wardrobe
 * state holds the order and its garments, the payment ledger holds what is to be paid. The create
 * road writes the wardrobe order first, because its id is the key of the ledger entry. From then
 * on the ledger alone decides whether an order is paid, so both detail and change ask it by order
 * id. Answers are built as rapidjson documents and finished by appAnswer.
 */
#include "tools/demo-server/BatchOrderRoads.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/PaymentLedger.h"
#include "tools/demo-server/WardrobeFixture.h"

namespace tv::demo {
namespace {

// Fits in an int, so a user id checked against it can be narrowed without loss.
constexpr long long kMaxId = 1'000'000'000;
constexpr long long kCancel = 1;
constexpr long long kDelete = 2;
constexpr int kDefaultUnitPrice = 3;
constexpr long long kFenPerYuan = 100;

// The server's clock as the fixtures write times, with milliseconds.
std::string now() {
    const auto time = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text) + ".000";
}

// Reads a comma-separated id list and drops the pieces that are not plain numbers: "12,,x7,30"
// gives 12 and 30.
std::vector<int> idsOf(const std::string& text) {
    std::vector<int> ids;
    size_t start = 0;
    while (start < text.size()) {
        // Without a further comma, find returns npos and the minimum is the text's end; start then
        // becomes size + 1, which ends the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string piece = text.substr(start, comma - start);
        // At most nine digits pass, so the value stays below the int limit and std::stoi cannot
        // throw.
        if (!piece.empty() && piece.size() < 10 &&
            piece.find_first_not_of("0123456789") == std::string::npos)
            ids.push_back(std::stoi(piece));
        start = comma + 1;
    }
    return ids;
}

// Takes the price from the order detail fixture, rounded to a whole number (2.5 becomes 3). A
// fixture that does not parse, or lacks a numeric "unitprice", gives the default instead of
// failing the order.
int unitPrice(const RoadCall& call) {
    rapidjson::Document detail;
    if (!JsonText::parseObject(call.answerFile(BatchOrderRoads::kDetailFixture), detail))
        return kDefaultUnitPrice;
    const auto info = detail.FindMember("ordresInfo");
    if (info == detail.MemberEnd() || !info->value.IsObject()) return kDefaultUnitPrice;
    const auto price = info->value.FindMember("unitprice");
    if (price == info->value.MemberEnd() || !price->value.IsNumber()) return kDefaultUnitPrice;
    return static_cast<int>(std::lround(price->value.GetDouble()));
}

// Unpaid, paid (on the ledger) or cancelled.
int statusOf(const RoadCall& call, const WardrobeState::BatchOrder& order) {
    // Cancellation is the only state taken from the order itself, and it wins over the ledger.
    if (order.status == WardrobeState::kCancelled) return WardrobeState::kCancelled;
    return call.state.account().ledger().isPaid(order.orderId) ? WardrobeState::kPaid
                                                               : WardrobeState::kUnpaid;
}

// Adds the two response members to an answer the caller has already made an object. StringRef does
// not copy the message, so it must outlive the writing; the callers pass literals.
Answer appAnswer(int code, const char* message, rapidjson::Document& answer) {
    auto& allocator = answer.GetAllocator();
    answer.AddMember("responseCode", code, allocator);
    answer.AddMember("responseMsg", rapidjson::StringRef(message), allocator);
    return Answer::json(JsonText::write(answer));
}

}  // namespace

Answer BatchOrderRoads::create(const RoadCall& call) {
    const auto userId = call.request.integerMember("userId");
    if (!userId || *userId <= 0 || *userId > kMaxId) return call.refuse("\"userId\" is needed");
    const int user = static_cast<int>(*userId);
    WardrobeFixture fixture(call);
    const auto garments = call.state.wardrobe().garments(user, fixture.seedFor(user));
    std::vector<int> chosen;
    // Matching against the user's own garments drops ids that are not in the wardrobe, while the
    // order of the request is kept.
    for (int id : idsOf(call.request.member("apparelId"))) {
        for (const auto& garment : garments) {
            if (garment.apparelId == id) chosen.push_back(id);
        }
    }
    if (chosen.empty()) return call.refuse("请先选择衣柜里的衣服");
    const WardrobeState::BatchOrder order =
        call.state.wardrobe().createBatchOrder(user, chosen, unitPrice(call), now());
    PaymentLedger::Order payable;
    payable.orderId = order.orderId;
    payable.userId = user;
    // The ledger entry is in fen: an order price of 9 becomes 900. Widening before the
    // multiplication keeps it out of int range trouble.
    payable.price = static_cast<long long>(order.price()) * kFenPerYuan;
    payable.content = kTradeText;
    // The first 19 characters are "YYYY-MM-DD HH:MM:SS"; the milliseconds are cut off.
    payable.time = order.createTime.substr(0, 19);
    call.state.account().ledger().addOrder(payable);
    rapidjson::Document answer;
    answer.SetObject();
    auto& allocator = answer.GetAllocator();
    rapidjson::Value info(rapidjson::kObjectType);
    info.AddMember("id", rapidjson::Value(order.orderId.c_str(), allocator), allocator);
    info.AddMember("createtime", rapidjson::Value(order.createTime.c_str(), allocator), allocator);
    // AddMember moves the value and leaves info null, so its members have to be added before this.
    answer.AddMember("orderInfo", info, allocator);
    return appAnswer(1, "订单已生成", answer);
}

Answer BatchOrderRoads::detail(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    const auto order = call.state.wardrobe().batchOrder(orderId);
    if (!order) return call.refuse("订单不存在");
    rapidjson::Document answer;
    answer.SetObject();
    auto& allocator = answer.GetAllocator();
    rapidjson::Value info(rapidjson::kObjectType);
    const std::string time = order->createTime.substr(0, 19);
    info.AddMember("status", statusOf(call, *order), allocator);
    info.AddMember("orderId", rapidjson::Value(order->orderId.c_str(), allocator), allocator);
    info.AddMember("ordertime", rapidjson::Value(time.c_str(), allocator), allocator);
    info.AddMember("price", order->price(), allocator);
    info.AddMember("imageNum", static_cast<int>(order->garments.size()), allocator);
    info.AddMember("unitprice", order->unitPrice, allocator);
    answer.AddMember("orderType", kBatchOrderType, allocator);
    answer.AddMember("ordresInfo", info, allocator);
    return appAnswer(1, "成功", answer);
}

Answer BatchOrderRoads::change(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    const auto type = call.request.integerMember("type");
    if (!type || (*type != kCancel && *type != kDelete))
        return call.refuse("\"type\" must be 1 (cancel) or 2 (delete)");
    WardrobeState& wardrobes = call.state.wardrobe();
    // Read before the change, because a paid order must not reach cancelBatchOrder: the && below
    // stops there. Deleting does not depend on payment.
    const bool paid = call.state.account().ledger().isPaid(orderId);
    const bool done = *type == kCancel ? !paid && wardrobes.cancelBatchOrder(orderId)
                                       : wardrobes.deleteBatchOrder(orderId);
    if (!done) return call.refuse(*type == kCancel ? "订单已付款，不能取消" : "订单不存在");
    rapidjson::Document answer;
    answer.SetObject();
    answer.AddMember("orderMsg", 1, answer.GetAllocator());
    return appAnswer(1, *type == kCancel ? "订单已取消" : "订单已删除", answer);
}

}  // namespace tv::demo

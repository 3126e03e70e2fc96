/*
 * Turns the money commands into calls of the PaymentLedger and its results into JSON. Roads check
 * ids and amounts first, so the ledger gets values in range. Amounts arrive in whole yuan and are
 * multiplied by 100 for the ledger's fen; yuan() formats them on the way out. Money leaves a
 * balance through accountPayment or withdraw, while rechargeOrder only creates an order, and the
 * balance rises once paymentPage completes it. The two record roads only read what the ledger
 * holds.
 */
#include "tools/demo-server/PaymentRoads.h"

#include <limits>
#include <optional>

#include "tools/demo-server/AnswerBuilder.h"

namespace tv::demo {
namespace {

// Ids and offsets arrive as long long; this bound keeps their casts to int from changing the
// value.
constexpr long long kMaxId = std::numeric_limits<int>::max();
// The most a single recharge or withdrawal may move, in yuan.
constexpr long long kMaxAmount = 1000000;
constexpr int kMaxPageSize = 100;

// Unset covers a missing member as well as one outside 1 to the largest int. It does not say that
// the user exists; knownUser or the account book answers that.
std::optional<int> userOf(const RoadCall& call, const char* name) {
    const auto id = call.request.integerMember(name);
    if (!id || *id <= 0 || *id > kMaxId) return std::nullopt;
    return static_cast<int>(*id);
}

bool knownUser(const RoadCall& call, int userId) {
    return call.state.account().book().account(userId).has_value();
}

std::string yuan(long long fen) { return PaymentLedger::yuanText(fen); }

Answer success(const char* message) {
    return Answer::json(AnswerBuilder().add("responseCode", 1).add("responseMsg", message).text());
}

// "result" is 1 for kPaid alone, and "code" carries the reason: a balance that is too small gives
// result 0 and code -7.
Answer payCode(int code, const char* message) {
    return Answer::json(AnswerBuilder()
                            .add("result", code == PaymentRoads::kPaid ? 1 : 0)
                            .add("code", code)
                            .add("message", message)
                            .addNull("data")
                            .text());
}

// The message goes into the markup as it stands; paymentPage passes fixed texts.
Answer page(int status, const std::string& message) {
    Answer answer;
    answer.status = status;
    answer.contentType = "text/html;charset=UTF-8";
    answer.body =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>支付</title></head>"
        "<body><p>" +
        message + "</p></body></html>";
    return answer;
}

}  // namespace

Answer PaymentRoads::payInfo(const RoadCall& call) {
    const auto userId = userOf(call, "userId");
    if (!userId) return call.refuse("\"userId\" is not a user id");
    const PaymentLedger& ledger = call.state.account().ledger();
    const auto order = ledger.order(call.request.member("orderId"));
    // Another user's order gets the same refusal as an unknown one. Recharge orders are turned
    // down too, because they cannot be paid from the balance.
    if (!order || order->userId != *userId || order->recharge) return call.refuse("订单号不存在");
    return Answer::json(AnswerBuilder()
                            .add("responseCode", 1)
                            .add("responseMsg", "成功")
                            .addNumber("payMoney", yuan(order->price))
                            .addNumber("userMoney", yuan(ledger.balance(*userId)))
                            .add("orderTime", order->time)
                            .text());
}

// The checks run from user to pay password to order, and the first that fails decides the code.
// The ledger is asked to pay last, so a wrong password leaves balance and order untouched.
Answer PaymentRoads::accountPayment(const RoadCall& call) {
    const auto userId = userOf(call, "uId");
    AccountBook& book = call.state.account().book();
    if (!userId || !book.account(*userId)) return payCode(kNoUser, "用户不存在");
    if (!book.hasPayPassword(*userId)) return payCode(kNoPayPassword, "支付密码未设置");
    if (!book.payPasswordMatches(*userId, call.request.member("payPassword"),
                                 AccountBook::Form::Digest)) {
        return payCode(kWrongPayPassword, "支付密码不正确");
    }
    PaymentLedger& ledger = call.state.account().ledger();
    const std::string orderId = call.request.member("orderId");
    const auto order = ledger.order(orderId);
    // Must come before payFromBalance, which reports a recharge as NoOrder; the client would then
    // get kNoOrder instead of kWrongKind. An unknown order passes this test and gets its code from
    // the ledger.
    if (order && order->recharge) return payCode(kWrongKind, "交易类型不正确");
    switch (ledger.payFromBalance(*userId, orderId)) {
        case PaymentLedger::Payment::Paid:
            return payCode(kPaid, "支付成功");
        case PaymentLedger::Payment::NoOrder:
            return payCode(kNoOrder, "订单号不存在");
        case PaymentLedger::Payment::AlreadyPaid:
            return payCode(kFailed, "订单已支付");
        case PaymentLedger::Payment::NotEnough:
            return payCode(kNotEnough, "余额不足");
    }
    // The cases above cover every Payment value and return; this gives the function a result for a
    // value outside the enumerators.
    return payCode(kFailed, "支付失败");
}

// Moves no money: the debit happened in accountPayment, and this reads the balance as it stands
// now. An unpaid order is refused, so success confirms the payment. "subId" is 0 for an order that
// carries no sub-account.
Answer PaymentRoads::recordAccountPayment(const RoadCall& call) {
    const auto userId = userOf(call, "userId");
    if (!userId) return call.refuse("\"userId\" is not a user id");
    const PaymentLedger& ledger = call.state.account().ledger();
    const auto order = ledger.order(call.request.member("orderId"));
    if (!order || order->userId != *userId) return call.refuse("订单号不存在");
    if (!order->paid) return call.refuse("订单尚未支付");
    return Answer::json(AnswerBuilder()
                            .add("responseCode", 1)
                            .add("responseMsg", "成功")
                            .addNumber("userMoney", yuan(ledger.balance(*userId)))
                            .add("subId", order->subId)
                            .text());
}

// Not having a pay password is a regular answer with responseCode 0; only an unknown user is
// refused.
Answer PaymentRoads::hasPayPassword(const RoadCall& call) {
    const auto userId = userOf(call, "userId");
    if (!userId || !knownUser(call, *userId)) return call.refuse("用户不存在");
    const bool has = call.state.account().book().hasPayPassword(*userId);
    return Answer::json(AnswerBuilder()
                            .add("responseCode", has ? 1 : 0)
                            .add("responseMsg", has ? "已设置支付密码" : "尚未设置支付密码")
                            .text());
}

Answer PaymentRoads::withdraw(const RoadCall& call) {
    const auto userId = userOf(call, "userId");
    const auto price = call.request.integerMember("price");
    if (!userId || !knownUser(call, *userId)) return call.refuse("用户不存在");
    // The limits are in yuan. The upper one also keeps the multiplication by 100 far from
    // overflow: 1000000 yuan are 100000000 fen.
    if (!price || *price < 1 || *price > kMaxAmount) return call.refuse("提现金额不正确");
    // The amount is at least 100 fen here, so false from the ledger can only mean that the balance
    // is too small.
    if (!call.state.account().ledger().withdraw(*userId, *price * 100))
        return call.refuse("余额不足");
    return success("提现申请已提交");
}

// Credits nothing yet: a "payMoney" of 50 stores an unpaid order of 5000 fen, and the balance
// rises when paymentPage is called with the returned id.
Answer PaymentRoads::rechargeOrder(const RoadCall& call) {
    const auto userId = userOf(call, "uId");
    const auto money = call.request.integerMember("payMoney");
    if (!userId || !knownUser(call, *userId)) return call.refuse("用户不存在");
    if (!money || *money < 1 || *money > kMaxAmount) return call.refuse("充值金额不正确");
    const std::string orderId = call.state.account().ledger().createRecharge(*userId, *money * 100);
    return Answer::json(AnswerBuilder()
                            .add("result", 1)
                            .add("code", "10")
                            .add("message", "成功")
                            .beginObject("data")
                            .add("orderId", orderId)
                            .endObject()
                            .text());
}

// Leaves the ledger unchanged and does not look at the paid flag, so it succeeds both before and
// after the payment page has run.
Answer PaymentRoads::recordRecharge(const RoadCall& call) {
    const auto userId = userOf(call, "userId");
    if (!userId) return call.refuse("\"userId\" is not a user id");
    const auto order = call.state.account().ledger().order(call.request.member("orderId"));
    if (!order || !order->recharge || order->userId != *userId) return call.refuse("订单号不存在");
    return success("成功");
}

Answer PaymentRoads::account(const RoadCall& call) {
    const auto userId = userOf(call, "userId");
    const auto sort = call.request.integerMember("sortStyle");
    const auto start = call.request.integerMember("startNum");
    const auto count = call.request.integerMember("num");
    if (!userId || !knownUser(call, *userId)) return call.refuse("用户不存在");
    // The same range as PaymentLedger::Sort, which makes the cast below land on a real enumerator.
    if (!sort || *sort < 1 || *sort > 3) return call.refuse("\"sortStyle\" is 1, 2 or 3");
    if (!start || !count || *start < 0 || *start > kMaxId || *count < 1 || *count > kMaxPageSize)
        return call.refuse("no such page");
    const PaymentLedger& ledger = call.state.account().ledger();
    AnswerBuilder answer;
    answer.add("responseCode", 1)
        .add("responseMsg", "成功")
        .add("sortStyle", static_cast<int>(*sort))
        .addNumber("balance", yuan(ledger.balance(*userId)))
        .addNumber("cashpledge", yuan(ledger.cashPledge(*userId)))
        .beginArray("sortlist");
    // An offset past the last record gives no trades; the answer then still holds "sortlist", as
    // an empty array.
    const auto trades = ledger.trades(*userId, static_cast<PaymentLedger::Sort>(*sort),
                                      static_cast<int>(*start), static_cast<int>(*count));
    for (const PaymentLedger::Trade& trade : trades) {
        answer.beginObject()
            .add("orderid", trade.orderId)
            .add("id", trade.id)
            .add("createtime", trade.time)
            .addNumber("fee", yuan(trade.fee))
            .add("content", trade.content)
            .endObject();
    }
    answer.endArray();
    return Answer::json(answer.text());
}

Answer PaymentRoads::customerMoney(const RoadCall& call) {
    const auto userId = userOf(call, "id");
    if (!userId || !knownUser(call, *userId)) return call.refuse("用户不存在");
    return Answer::json(
        AnswerBuilder()
            .add("result", 1)
            .add("code", "10")
            .add("message", "成功")
            .beginObject("data")
            .addNumber("customerMoney", yuan(call.state.account().ledger().balance(*userId)))
            .endObject()
            .text());
}

// Takes the state directly instead of a RoadCall, since the order id is its only input. A second
// visit with the same id finds the order paid and answers 409 without moving money.
Answer PaymentRoads::paymentPage(DemoState& state, const std::string& orderId) {
    switch (state.account().ledger().payOnPage(orderId)) {
        case PaymentLedger::Payment::Paid:
            return page(200, "支付成功");
        case PaymentLedger::Payment::AlreadyPaid:
            return page(409, "订单已支付");
        case PaymentLedger::Payment::NoOrder:
        // payOnPage does not check a balance and so does not return NotEnough; the case keeps the
        // switch complete.
        case PaymentLedger::Payment::NotEnough:
            break;
    }
    return page(404, "订单号不存在");
}

}  // namespace tv::demo

/*
 * Lets a shop's main account buy or register staff logins, list and remove them, and read or set
 * their rights. The methods that answer a request first resolve the calling shop through shopOf
 * and refuse if there is none. A new login is spread over shared state: the account book holds the
 * login, the staff book ties it to its shop, and a bought one also has an order in the payment
 * ledger. Payment is noticed lazily: create leaves the order open, and list, paid or loginRights
 * later compares it with the ledger and activates the entry. A code must have been sent before
 * create or registerAtOnce can use it.
 */
#include "tools/demo-server/SubAccountRoads.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "tools/demo-server/AnswerBuilder.h"
#include "tools/demo-server/BusinessRequest.h"
#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/TextChecks.h"

namespace tv::demo {
namespace {

using Request = BusinessRequest;
using Purpose = SmsCodes::Purpose;

// The rights a sub-account can hold.
constexpr int kGrantable[] = {1, 2, 7, 8, 9};
// Membership is by exact value: 2 is found and passes, while 3 falls in the gap between 2 and 7
// and fails.
bool isGrantable(int right) {
    return std::find(std::begin(kGrantable), std::end(kGrantable), right) != std::end(kGrantable);
}

// The main account of a shop may manage its staff; a staff login may not.
std::optional<int> shopOf(const RoadCall& call) {
    // A missing id, an unknown account and a staff login all end in the same empty result, so
    // callers give one refusal for the three cases.
    const auto userId = Request::id(call, "userId");
    if (!userId) return std::nullopt;
    const auto account = call.state.account().book().account(*userId);
    if (!account || account->isSubAccount()) return std::nullopt;
    return userId;
}

// A sub-account bought with an order may log in once the order is paid.
void activateIfPaid(const RoadCall& call, const StaffBook::Staff& staff) {
    // Entries made by registerAtOnce carry no order and are already active, so they never reach
    // the ledger. The test on active also keeps a repeated call from activating an entry twice.
    if (!staff.active && !staff.orderId.empty() &&
        call.state.account().ledger().isPaid(staff.orderId))
        call.state.business().staff().activate(staff.subId);
}

// For roads with nothing of their own to report: the answer is the call's fixture as it stands.
Answer success(const RoadCall& call) { return Answer::json(call.fixture); }

}  // namespace

// Activation comes before the rights are read, so a login whose order was paid a moment ago is
// judged by its new state. An unknown subId skips activation and is left to the staff book to
// answer.
std::optional<std::vector<int>> SubAccountRoads::loginRights(const RoadCall& call, int subId) {
    StaffBook& staff = call.state.business().staff();
    if (const auto entry = staff.staff(subId)) activateIfPaid(call, *entry);
    return staff.loginRights(subId);
}

Answer SubAccountRoads::list(const RoadCall& call) {
    const auto shop = shopOf(call);
    if (!shop) return call.refuse("用户不存在");
    // Orders paid since the last look put their sub-accounts on the list.
    StaffBook& staff = call.state.business().staff();
    // This must run before staff.list below, or a sub-account paid for since the last request
    // would be missing from this answer.
    for (const StaffBook::Staff& bought : staff.waiting(*shop)) activateIfPaid(call, bought);
    AnswerBuilder answer;
    answer.add("responseCode", 1).add("responseMsg", "成功").beginArray("sublist");
    for (const StaffBook::Staff& entry : staff.list(*shop)) {
        answer.beginObject()
            .add("id", entry.subId)
            .add("regDatetime", entry.registered)
            .add("mobile", entry.mobile)
            .endObject();
    }
    answer.endArray();
    return Answer::json(answer.text());
}

Answer SubAccountRoads::code(const RoadCall& call) {
    if (!shopOf(call)) return call.refuse("用户不存在");
    const std::string mobile = call.request.member("mobile");
    if (!Request::isMobile(mobile)) return call.refuse("手机号码不正确");
    // Checked before sending, so a registered number gets no message. newLogin checks again,
    // because the number may be taken between the two requests.
    if (call.state.account().book().hasMobile(mobile)) return call.refuse("该号码已注册");
    // The purpose has to match the one newLogin passes to use.
    call.state.account().sms().send(mobile, Purpose::Register);
    return success(call);
}

namespace {

// The login of a new sub-account, checked and made; its id, or a refusal.
std::optional<int> newLogin(const RoadCall& call, int shop, const char* mobileMember,
                            std::string& refusal) {
    // The member name differs by caller: create reads the number from "mobile", registerAtOnce
    // from "username".
    const std::string mobile = call.request.member(mobileMember);
    const std::string password = call.request.member("password");
    AccountState& accounts = call.state.account();
    // The first failing check decides the refusal. The code is tried last, so a request with a bad
    // number, an empty password or a registered number never reaches sms().use.
    if (!Request::isMobile(mobile))
        refusal = "账号错误，须为手机号码";
    else if (password.empty())
        refusal = "密码不能为空";
    else if (accounts.book().hasMobile(mobile))
        refusal = "该号码已注册";
    else if (!accounts.sms().use(mobile, call.request.member("code"), Purpose::Register))
        refusal = "验证码不正确";
    // An empty refusal means that every check passed, so callers must hand in an empty string;
    // leftover text would stop the login from being made.
    if (!refusal.empty()) return std::nullopt;
    const int subId =
        accounts.book().createSubAccount(shop, mobile, password, AccountBook::Form::Typed);
    // The account book reports failure as id 0, which is turned into an empty result here so that
    // no caller files staff under 0.
    if (subId == 0) {
        refusal = "创建子账号失败";
        return std::nullopt;
    }
    return subId;
}

}  // namespace

Answer SubAccountRoads::create(const RoadCall& call) {
    const auto shop = shopOf(call);
    if (!shop) return call.refuse("用户不存在");
    rapidjson::Document offer;
    // The offer is read before newLogin, so an unreadable one is refused while no code has been
    // used and no account exists.
    if (!JsonText::parseObject(call.answerFile(kOffer), offer)) return call.refuse("no offer");
    std::string refusal;
    const auto subId = newLogin(call, *shop, "mobile", refusal);
    if (!subId) return call.refuse(refusal);
    PaymentLedger::Order order;
    // The same id goes into the ledger order and the staff entry. It is the only link
    // activateIfPaid has from a sub-account to its payment.
    order.orderId = call.state.business().staff().nextOrderId();
    order.userId = *shop;
    // The price comes from the offer file, not from the request, and is stored in fen.
    order.price = PaymentLedger::fenOf(JsonText::stringMember(offer, "price"));
    order.content = JsonText::stringMember(offer, "content");
    order.time = PaymentLedger::now();
    order.subId = *subId;
    call.state.account().ledger().addOrder(order);
    StaffBook::Staff staff;
    staff.subId = *subId;
    staff.mainAccount = *shop;
    staff.mobile = call.request.member("mobile");
    staff.registered = order.time;
    // Unlike registerAtOnce, active is not set here; the entry waits for the ledger to show this
    // order as paid.
    staff.orderId = order.orderId;
    call.state.business().staff().add(std::move(staff));
    return Answer::json(AnswerBuilder()
                            .add("responseCode", 1)
                            .add("responseMsg", "成功")
                            .add("orderId", order.orderId)
                            .text());
}

Answer SubAccountRoads::registerAtOnce(const RoadCall& call) {
    const auto shop = shopOf(call);
    if (!shop) return call.refuse("用户不存在");
    std::string refusal;
    const auto subId = newLogin(call, *shop, "username", refusal);
    if (!subId) return call.refuse(refusal);
    StaffBook::Staff staff;
    staff.subId = *subId;
    staff.mainAccount = *shop;
    staff.mobile = call.request.member("username");
    staff.registered = PaymentLedger::now();
    // No order is placed, so nothing could activate this entry later; it has to start active.
    staff.active = true;
    call.state.business().staff().add(std::move(staff));
    return Answer::json(AnswerBuilder()
                            .add("responseCode", 1)
                            .add("responseMsg", "成功")
                            .add("subId", *subId)
                            .text());
}

Answer SubAccountRoads::paid(const RoadCall& call) {
    const auto shop = shopOf(call);
    if (!shop) return call.refuse("用户不存在");
    const auto bought = call.state.business().staff().byOrder(call.request.member("orderId"));
    // Another shop's order gets the same refusal as an unknown one, so the answer does not reveal
    // that it exists.
    if (!bought || bought->mainAccount != *shop) return call.refuse("订单号不存在");
    // Asking for the login rights also activates a paid entry, so this query can change the staff
    // book. Having rights at all, whichever they are, counts as paid.
    const bool active = loginRights(call, bought->subId).has_value();
    return Answer::json(AnswerBuilder()
                            .add("responseCode", 1)
                            .add("responseMsg", active ? "已支付" : "尚未支付")
                            .add("subId", active ? bought->subId : 0)
                            .text());
}

namespace {

// The shop's own sub-account named by "subId".
std::optional<StaffBook::Staff> ownStaff(const RoadCall& call, int shop) {
    const auto subId = Request::id(call, "subId");
    if (!subId) return std::nullopt;
    const auto staff = call.state.business().staff().staff(*subId);
    // The id comes from the request, so the owner is compared here; rights, remove and saveRights
    // rely on this to stay within the caller's shop.
    if (!staff || staff->mainAccount != shop) return std::nullopt;
    return staff;
}

}  // namespace

Answer SubAccountRoads::rights(const RoadCall& call) {
    const auto shop = shopOf(call);
    if (!shop) return call.refuse("用户不存在");
    const auto staff = ownStaff(call, *shop);
    if (!staff) return call.refuse("子账号不存在");
    AnswerBuilder answer;
    answer.add("responseCode", 1).add("responseMsg", "成功").beginArray("authList");
    for (const int right : staff->rights)
        answer.beginObject().add("authorityId", right).endObject();
    answer.endArray();
    return Answer::json(answer.text());
}

Answer SubAccountRoads::remove(const RoadCall& call) {
    const auto shop = shopOf(call);
    if (!shop) return call.refuse("用户不存在");
    const auto staff = ownStaff(call, *shop);
    // The staff book's own result counts too: if it removes nothing, the caller gets the refusal
    // for an unknown sub-account.
    if (!staff || !call.state.business().staff().remove(*shop, staff->subId))
        return call.refuse("子账号不存在");
    return success(call);
}

Answer SubAccountRoads::saveRights(const RoadCall& call) {
    const auto shop = shopOf(call);
    if (!shop) return call.refuse("用户不存在");
    const auto staff = ownStaff(call, *shop);
    if (!staff) return call.refuse("子账号不存在");
    const auto rights = TextChecks::ids(call.request.member("authoritys"));
    // One bad id refuses the whole list and leaves the stored rights alone: 1 and 7 are saved, 1
    // and 3 are not. An empty parsed list passes all_of and is handed on as no rights.
    if (!rights || !std::all_of(rights->begin(), rights->end(), isGrantable))
        return call.refuse("权限不存在");
    call.state.business().staff().setRights(*shop, staff->subId, *rights);
    return success(call);
}

}  // namespace tv::demo

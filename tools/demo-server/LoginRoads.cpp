/*
 * Answers the account requests by checking the request's members first and then calling the
 * account book and the SMS codes behind call.state.account(). Codes are sent and used under a
 * mobile number together with a purpose, so registering, resetting and the pay password each name
 * their own. Registration and reset take two requests: one sends the code, the next hands it in
 * with the password. The pay password takes three: send the code, check it, then set the digits,
 * and what joins the last two is a permission kept in the account book.
 */
#include "tools/demo-server/LoginRoads.h"

#include <limits>
#include <optional>

#include "tools/demo-server/AnswerBuilder.h"
#include "tools/demo-server/TextChecks.h"

namespace tv::demo {
namespace {

// The largest id that still fits the int that userOf casts to.
constexpr long long kMaxId = std::numeric_limits<int>::max();
constexpr size_t kPayPasswordLength = 6;
constexpr size_t kMinPassword = 6;
constexpr size_t kMaxPassword = 16;

using Form = AccountBook::Form;
using Purpose = SmsCodes::Purpose;

// Both envelopes in one answer.
Answer both(bool ok, const std::string& message) {
    // Success gives result 1, code "10" and responseCode 1; failure gives 0, "20" and 0. The
    // message goes out twice, as "message" and as "responseMsg", and "data" is an empty object in
    // both cases.
    AnswerBuilder answer;
    answer.add("result", ok ? 1 : 0)
        .add("code", ok ? "10" : "20")
        .add("message", message)
        .beginObject("data")
        .endObject()
        .add("responseCode", ok ? 1 : 0)
        .add("responseMsg", message);
    return Answer::json(answer.text());
}

Answer success(const std::string& message) {
    return Answer::json(AnswerBuilder().add("responseCode", 1).add("responseMsg", message).text());
}

bool isMobile(const std::string& text) {
    return TextChecks::isDigits(text, LoginRoads::kMobileLength, LoginRoads::kMobileLength);
}

// The range is checked on the long long before the cast, so 4294967297 is refused instead of
// turning into user 1. A missing, zero or negative id also gives nothing, and callers must test
// for that before they dereference.
std::optional<int> userOf(const RoadCall& call) {
    const auto id = call.request.integerMember("userId");
    if (!id || *id <= 0 || *id > kMaxId) return std::nullopt;
    return static_cast<int>(*id);
}

// The user edition sends form bodies with the password's digest; the other edition sends JSON
// with the password as typed.
Form passwordForm(const RoadCall& call) {
    return call.request.form == BodyForm::Form || call.request.form == BodyForm::BfForm
               ? Form::Digest
               : Form::Typed;
}

// An empty value counts as missing, so the second name is also tried when the first is present but
// blank. When both are blank the result is empty.
std::string firstOf(const RoadCall& call, const char* name, const char* otherName) {
    const std::string value = call.request.member(name);
    return value.empty() ? call.request.member(otherName) : value;
}

}  // namespace

Answer LoginRoads::registerCode(const RoadCall& call) {
    const std::string number = call.request.member("mobile");
    if (!isMobile(number)) return both(false, "手机号码不正确");
    AccountState& accounts = call.state.account();
    // A taken number is refused before the code is sent, so no registration code goes out for an
    // existing account.
    if (accounts.book().hasMobile(number)) return both(false, "账号已被注册");
    accounts.sms().send(number, Purpose::Register);
    return both(true, "验证码已发送");
}

Answer LoginRoads::registerAccount(const RoadCall& call) {
    const std::string number = call.request.member("mobile");
    const std::string password = call.request.member("password");
    AccountState& accounts = call.state.account();
    if (!isMobile(number)) return both(false, "手机号码不正确");
    if (password.empty()) return both(false, "密码不能为空");
    if (accounts.book().hasMobile(number)) return both(false, "账号已被注册");
    // The code is tried after the other checks, so a bad number, an empty password or a taken
    // number is answered without touching the stored codes.
    if (!accounts.sms().use(number, call.request.member("mobileCode"), Purpose::Register))
        return both(false, "验证码不正确");
    // The password is stored as a digest whatever body form the request had, unlike resetPassword,
    // which asks passwordForm. An id of 0 means that no account was made.
    const int userId = accounts.book().create(number, password, Form::Digest);
    if (userId == 0) return both(false, "注册失败");
    call.state.addAccounts({userId});
    return both(true, "注册成功");
}

Answer LoginRoads::resetCode(const RoadCall& call) {
    const std::string number = firstOf(call, "mobile", "userName");
    AccountState& accounts = call.state.account();
    // The format needs no check of its own here: a malformed or empty number is refused like any
    // other that the book does not hold.
    if (!accounts.book().hasMobile(number)) return both(false, "该手机号尚未注册");
    accounts.sms().send(number, Purpose::ResetPassword);
    return both(true, "验证码已发送");
}

Answer LoginRoads::resetPassword(const RoadCall& call) {
    const std::string number = firstOf(call, "mobile", "userName");
    const std::string password = call.request.member("password");
    const std::string code = firstOf(call, "mobileCode", "code");
    AccountState& accounts = call.state.account();
    if (!accounts.book().hasMobile(number)) return both(false, "该手机号尚未注册");
    if (password.empty()) return both(false, "密码不能为空");
    // As in registration the code comes last, and its purpose must match: a code sent by
    // registerCode is asked for under Purpose::Register and not under this one.
    if (!accounts.sms().use(number, code, Purpose::ResetPassword))
        return both(false, "验证码不正确");
    // The body form tells the book whether it receives a digest or the typed text, so the stored
    // password can later be compared in the right way.
    accounts.book().resetPassword(number, password, passwordForm(call));
    return both(true, "密码已重置");
}

Answer LoginRoads::changePassword(const RoadCall& call) {
    const auto userId = userOf(call);
    if (!userId) return call.refuse("用户不存在");
    const std::string newPassword = call.request.member("newpassword");
    // Both limits are inclusive: 6 and 16 pass, 5 and 17 are refused. The length can be checked
    // because this road takes the password as typed; a digest's length would say nothing about it.
    if (newPassword.size() < kMinPassword || newPassword.size() > kMaxPassword)
        return call.refuse("密码长度为6-16位");
    switch (call.state.account().book().changePassword(*userId, call.request.member("oldpassword"),
                                                       newPassword, Form::Typed)) {
        case AccountBook::Change::Done:
            return success("密码修改成功");
        case AccountBook::Change::WrongPassword:
            return call.refuse("当前密码不正确");
        // Leaves the switch for the refusal below, so an unknown account gets the same answer as
        // an unusable userId.
        case AccountBook::Change::NoAccount:
            break;
    }
    return call.refuse("用户不存在");
}

Answer LoginRoads::mobile(const RoadCall& call) {
    const auto userId = userOf(call);
    // The book is asked only when the id is valid; otherwise the account stays empty and the next
    // test refuses both cases together.
    const auto account = userId ? call.state.account().book().account(*userId) : std::nullopt;
    if (!account || account->mobile.empty()) return call.refuse("未绑定手机号");
    return Answer::json(AnswerBuilder()
                            .add("responseCode", 1)
                            .add("responseMsg", "成功")
                            .add("mobile", account->mobile)
                            .text());
}

Answer LoginRoads::payPasswordCode(const RoadCall& call) {
    const auto userId = userOf(call);
    AccountState& accounts = call.state.account();
    const auto account = userId ? accounts.book().account(*userId) : std::nullopt;
    const std::string number = call.request.member("mobile");
    // The empty test matters on its own: without it, an account with no number would match a
    // request whose "mobile" is missing or blank.
    if (!account || account->mobile.empty() || account->mobile != number)
        return call.refuse("手机号与账号不符");
    accounts.sms().send(number, Purpose::PayPassword);
    return success("验证码已发送");
}

Answer LoginRoads::checkPayPasswordCode(const RoadCall& call) {
    const auto userId = userOf(call);
    AccountState& accounts = call.state.account();
    const auto account = userId ? accounts.book().account(*userId) : std::nullopt;
    const std::string number = call.request.member("mobile");
    if (!account || account->mobile != number) return call.refuse("手机号与账号不符");
    if (!accounts.sms().use(number, call.request.member("code"), Purpose::PayPassword))
        return call.refuse("验证码不正确");
    // Reached only after the code was accepted for this account's number. Dereferencing userId is
    // fine here because account can hold a value only when userId does.
    accounts.book().allowPayPassword(*userId);
    return success("验证成功");
}

Answer LoginRoads::setPayPassword(const RoadCall& call) {
    const auto userId = userOf(call);
    if (!userId) return call.refuse("用户不存在");
    const std::string password = call.request.member("password");
    // Exactly six digits, since the same constant is given as the lower and the upper length.
    if (!TextChecks::isDigits(password, kPayPasswordLength, kPayPasswordLength))
        return call.refuse("支付密码须为6位数字");
    // The book refuses when checkPayPasswordCode has not given its permission first, which is why
    // the answer asks the user to verify the number.
    if (!call.state.account().book().setPayPassword(*userId, password))
        return call.refuse("请先验证手机号");
    return success("支付密码设置成功");
}

}  // namespace tv::demo

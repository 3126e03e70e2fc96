/*
 * Handles the answers about sub-accounts: listing, creating, deleting, their rights and paying for
 * them. doRes looks the command up in the log table, parses the body and hands it to one method
 * per command, which mostly ends in an event. Paying takes two answers: a successful platform
 * payment only sends the request to record it, and the answer to the recording announces success.
 * Balance and price live in the DataCenter's shared OrderPayVo, and the logged-in user's rights in
 * m_authority.
 */
#include "protocol/DarenSubAccountHandler.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttp.h"
#include "protocol/ProtocolConfig.h"
#include "protocol/ResponseJson.h"
#include "protocol/SubAccount.h"

namespace {

// The table of these rows also decides which commands the handler takes: one without a row is
// refused before its body is parsed.
struct LogFormat {
    int mainCMD;
    const char* format;
};

// One line per answer; the account payment is the platform's and logs without the blank.
constexpr LogFormat kLogFormats[] = {
    {Cmd::kSubAccounts, " cmd_main_lookup_sub_account:%d---->%s"},
    {Cmd::kSubAccountCode, " cmd_main_get_yangzhen_subaccount:%d---->%s"},
    {Cmd::kCreateSubAccount, " cmd_main_create_sub_account:%d---->%s"},
    {Cmd::kPayInfo, " cmd_main_get_pay_info:%d---->%s"},
    {Cmd::kSaveSubAccountRights, " cmd_main_set_sub_account_auth:%d---->%s"},
    {Cmd::kDeleteSubAccount, " cmd_main_del_sub_account:%d---->%s"},
    {Cmd::kAccountPayment, "cmd_main_public_account_pay:%d->%s"},
    {Cmd::kRecordAccountPayment, " cmd_main_account_pay:%d---->%s"},
    {Cmd::kSubAccountRights, " cmd_main_query_sub_account:%d---->%s"},
    {Cmd::kCelebritySubAccount, " cmd_main_zucechildaccount:%d---->%s"},
    {Cmd::kPaidSubAccount, " cmd_main_query_subaccount_res:%d---->%s"},
};

// A result code of the platform's payment and the text shown for it.
struct PayCode {
    int code;
    const char* text;
};

constexpr PayCode kPayCodes[] = {
    {1, "支付成功"},    {0, "支付失败"},        {-1, "用户不存在"},     {-2, "用户已被删除"},
    {-3, "用户未激活"}, {-4, "支付密码未设置"}, {-5, "支付密码不正确"}, {-6, "交易类型不正确"},
    {-7, "余额不足"},   {-8, "订单号不存在"},
};

constexpr int kPaySuccess = 1;
constexpr int kPaySavePayType = 1;
constexpr int kPaySaveAction = 1;
// How long the message boxes stay, in seconds.
constexpr float kBoxSeconds = 1.0f;

// Returns null for a command without a row, which doRes reads as not its own.
const LogFormat* logFormatOf(int mainCMD) {
    const auto found =
        std::find_if(std::begin(kLogFormats), std::end(kLogFormats),
                     [mainCMD](const LogFormat& row) { return row.mainCMD == mainCMD; });
    return found == std::end(kLogFormats) ? nullptr : found;
}

EventCenter& events() { return *EventCenter::getInstance(); }
TipsManager& tips() { return *TipsManager::getInstance(); }
DataCenter& user() { return *DataCenter::getInstance(); }

}  // namespace

// A code outside the table gets the same text as 0, so the caller always has something to show.
// The texts are literals and need no freeing.
const char* DarenSubAccountHandler::payCodeText(int code) {
    for (const PayCode& row : kPayCodes) {
        if (row.code == code) return row.text;
    }
    return "支付失败";
}

int DarenSubAccountHandler::doRes(int mainCMD, int, std::vector<char>* body,
                                  const std::string& tag) {
    const LogFormat* log = logFormatOf(mainCMD);
    if (!log) return 0;
    rapidjson::Document doc;
    // An unreadable body ends here with 1, since the command did belong to this handler.
    if (!AnswerReader::readThenLog(log->format, mainCMD, body, doc)) return 1;
    const Json& root = doc;
    switch (mainCMD) {
        case Cmd::kSubAccounts:
            onLookupSubAccount(root);
            break;
        case Cmd::kSubAccountCode:
            onYanzhenSubAccount(root);
            break;
        case Cmd::kCreateSubAccount:
            onCreateSubAccount(root);
            break;
        case Cmd::kPayInfo:
            onPayInfo(root);
            break;
        case Cmd::kSaveSubAccountRights:
            onSetSubAccountAuth(root, tag);
            break;
        case Cmd::kDeleteSubAccount:
            onDelSubAccount(root);
            break;
        case Cmd::kAccountPayment:
            onAccountPay(root, tag);
            break;
        case Cmd::kRecordAccountPayment:
            onAccountPaySave(root);
            break;
        case Cmd::kSubAccountRights:
            onQuerySubAccount(root);
            break;
        case Cmd::kCelebritySubAccount:
            onChildAccountRegister(root);
            break;
        // Reached only by kPaidSubAccount, the one table row without a case. A new row needs its
        // own case, or its answer would be read as this one.
        default:
            onPaySubAccountRes(root);
            break;
    }
    return 1;
}

void DarenSubAccountHandler::onLookupSubAccount(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    // The vector owns the records and frees them on return, so listeners must not keep pointers to
    // them.
    std::vector<std::unique_ptr<SubAccount>> accounts;
    ResponseJson::forEachObject(ResponseJson::array(root, "sublist"), [&](const Json& entry) {
        auto account = std::make_unique<SubAccount>();
        account->id = getJson(entry, "id", 0);
        account->regDatetime = getJson(entry, "regDatetime", "");
        account->mobile = getJson(entry, "mobile", "");
        accounts.push_back(std::move(account));
    });
    events().dispatch(kLookupSubAccountSuccess, accounts);
}

void DarenSubAccountHandler::onYanzhenSubAccount(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    tips().showMessageBox(ResponseJson::responseMsg(root), kBoxSeconds);
}

void DarenSubAccountHandler::onCreateSubAccount(const Json& root) {
    // A refusal shows the server's message in a box and dispatches no event; success passes on the
    // order id, empty if the answer has none.
    if (ResponseJson::responseCode(root) != 1) {
        tips().showMessageBox(ResponseJson::responseMsg(root), kBoxSeconds);
        return;
    }
    std::string orderId = getJson(root, "orderId", "");
    events().dispatch(kCreateSubAccountSuccess, orderId);
}

void DarenSubAccountHandler::onPayInfo(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    // Changes the shared order in place; onAccountPaySave later overwrites its userMoney with the
    // balance after the payment.
    OrderPayVo* order = user().getOrderPay();
    order->payMoney = AnswerMembers::truncated(root, "payMoney");
    order->userMoney = AnswerMembers::truncated(root, "userMoney");
    order->orderTime = getJson(root, "orderTime", "");
    // Listeners read by position: a balance of 300 and a price of 120 arrive as {300, 120}.
    std::vector<int> balanceAndPrice = {order->userMoney, order->payMoney};
    events().dispatch(kAccountLookupPayinfo, balanceAndPrice);
}

void DarenSubAccountHandler::onSetSubAccountAuth(const Json& root, const std::string& tag) {
    if (!AnswerReader::succeeded(root)) return;
    // A tag means the logged-in sub-account edited its own rights.
    if (!tag.empty()) {
        // Built apart and then swapped in whole, so rights absent from the tag are dropped. A tag
        // of "3,0,7" gives {3, 7}, as only positive ids count.
        std::vector<int> rights;
        for (const std::string& piece : splitStr(tag, ",")) {
            const int id = ResponseJson::leadingInt(piece);
            if (id > 0) rights.push_back(id);
        }
        user().m_authority = std::move(rights);
    }
    events().dispatch(kSubAccountQuanxianSuccess);
}

void DarenSubAccountHandler::onDelSubAccount(const Json& root) {
    if (AnswerReader::succeeded(root)) events().dispatch(kDelSubAccountSuccess);
}

void DarenSubAccountHandler::onAccountPay(const Json& root, const std::string& tag) {
    // This answer carries its result in "code"; a missing one reads as 0, a failed payment, so
    // nothing is recorded.
    const int code = getJson(root, "code", 0);
    if (code != kPaySuccess) {
        tips().showFloatMsg(payCodeText(code));
        return;
    }
    // The tag names the order this payment paid.
    NetHttp::getInstance()->paySubAccountSave(user().m_userId, tag, PAY_PASSWORD_PLACEHOLDER,
                                              kPaySavePayType, kPaySaveAction);
}

void DarenSubAccountHandler::onAccountPaySave(const Json& root) {
    if (ResponseJson::responseCode(root) != 1) {
        tips().showFloatMsg(ResponseJson::responseMsg(root));
        return;
    }
    const int balance = AnswerMembers::truncated(root, "userMoney");
    user().getOrderPay()->userMoney = balance;
    // Position 0 is the new balance and position 1 the sub-account's id, or 0 when the answer
    // names none. The first value matches kAccountLookupPayinfo, the second does not.
    std::vector<int> balanceAndSubId = {balance, getJson(root, "subId", 0)};
    events().dispatch(kAccountSubPaySuccess, balanceAndSubId);
}

void DarenSubAccountHandler::onQuerySubAccount(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    std::string rights;
    if (const Json* list = ResponseJson::array(root, "authList")) {
        for (const Json& entry : list->GetArray()) {
            // The comma goes before each id but the first, so ids 2 and 5 give "2,5", the same
            // form onSetSubAccountAuth splits. A missing or empty list dispatches an empty text.
            if (!rights.empty()) rights += ",";
            rights += std::to_string(getJson(entry, "authorityId", 0));
        }
    }
    events().dispatch(kSubAccountInfoBack, rights);
}

void DarenSubAccountHandler::onChildAccountRegister(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    std::string subId = std::to_string(getJson(root, "subId", 0));
    // Shares its event with onCreateSubAccount, but the text here is the sub-account's id rather
    // than an order id, so a listener must know which request it made. A missing id arrives as
    // "0".
    events().dispatch(kCreateSubAccountSuccess, subId);
}

void DarenSubAccountHandler::onPaySubAccountRes(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    // Dispatches the id even when the answer lacks it, as 0, so listeners must expect that value.
    int subId = getJson(root, "subId", 0);
    events().dispatch(kQuerySubAccountRes, subId);
}

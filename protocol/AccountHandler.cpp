/*
 * Turns the account answer into one record and dispatches it, after checking that the answer is a
 * JSON object with the success code. Amounts are read as floats and cut to whole numbers.
 */
#include "protocol/AccountHandler.h"

#include <rapidjson/document.h>

#include <cstdint>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AccountInfoRes.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"

namespace {

using Json = rapidjson::Value;

TradeInfo tradeOf(const Json& entry) {
    TradeInfo trade;
    trade.orderid = getJson(entry, "orderid", "");
    trade.id = getJson(entry, "id", 0);
    trade.createtime = getJson(entry, "createtime", "");
    // A fee of 12.9 becomes 12.
    trade.fee = AnswerMembers::truncated(entry, "fee");
    trade.content = getJson(entry, "content", "");
    return trade;
}

// The 64-bit difference held to the int range.
int difference(int a, int b) {
    // Subtracting in 64 bits cannot overflow, and a double holds the result exactly before it is
    // clamped.
    return ResponseJson::truncate(static_cast<double>(int64_t{a} - int64_t{b}));
}

}  // namespace

int AccountHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kAccount) return 0;
    rapidjson::Document doc;
    if (!AnswerReader::readThenLog("cmd_main_accountinfo:%d->%s", mainCMD, body, doc)) return 1;
    if (!AnswerReader::succeeded(doc)) return 1;
    AccountInfoRes account;
    // The request sends its sort one higher.
    account.sortStyle = difference(getJson(doc, "sortStyle", 0), 1);
    account.balance = AnswerMembers::truncated(doc, "balance");
    // A balance of 100 with a pledge of 30 leaves 70; a missing pledge counts as 0.
    account.available = difference(account.balance, AnswerMembers::truncated(doc, "cashpledge"));
    if (const Json* trades = ResponseJson::array(doc, "sortlist")) {
        for (const Json& entry : trades->GetArray()) account.trades.push_back(tradeOf(entry));
    }
    // The record is a local, so listeners must copy what they want to keep.
    EventCenter::getInstance()->dispatch(kAccountInfoBack, account);
    return 1;
}

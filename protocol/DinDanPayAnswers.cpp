/*
 * Each step takes one server answer, keeps what later steps need in the user state, and then sends
 * the next request, opens payment or dispatches an event. The handlers hold nothing themselves,
 * and the chains share one pay order id, so a step that reads it gets the id written last. JSON
 * steps stop at a refused answer, which leaves the values already stored as they are.
 */
#include "protocol/DinDanPayAnswers.h"

#include <rapidjson/document.h>

#include <string>

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/NetHttp.h"
#include "protocol/SubmitDapeiRes.h"

namespace {

// Shared by the two save steps that show a fixed text; a refused recharge shows the server's own
// message instead.
constexpr const char* kSaveOrderFailText = "保存订单失败";
constexpr int kPayYiguiType = 2;
constexpr int kOrderReturnAddress = 1;

DataCenter& user() { return *DataCenter::getInstance(); }
NetHttp& net() { return *NetHttp::getInstance(); }
TipsManager& tips() { return *TipsManager::getInstance(); }

const rapidjson::Value& rootOf(const DinDanHandler::Answer& answer) { return *answer.root; }

}  // namespace

void DinDanPayAnswers::onSetYiguiYin(const Answer& answer) {
    tv::Log::info("cmd_main_set_yifu_state:%d-->%s", answer.mainCMD, answer.text.c_str());
    // The outcome is dropped because no further step depends on it. This call passes 0 where the
    // order steps pass 1.
    AnswerReader::succeeded(rootOf(answer), 0);
}

void DinDanPayAnswers::onQueryDapeiTable(const Answer& answer) {
    tv::Log::info("cmd_main_set_yifu_state:%d-->%s", answer.mainCMD, answer.text.c_str());
    if (!AnswerReader::succeeded(rootOf(answer), 1)) return;
    // This id is the one onSaveDapeiTable announces two answers later, so it has to be stored
    // before the chain goes on.
    user().setPayOrderId(getJson(rootOf(answer), "orderId", ""));
    net().submitDapeiTable(user().m_userId, user().getDapeiYaoqiu(), 0.0f, "");
}

void DinDanPayAnswers::onSubmitDapeiTable(const Answer& answer) {
    tv::Log::info("cmd_main_submit_dapei_table:%d-------->%s", answer.mainCMD, answer.text.c_str());
    // Only code 1 registered the order; any other code ends the chain like a refusal.
    if (!AnswerReader::succeeded(rootOf(answer), 1)) return;
    const rapidjson::Value& info = AnswerMembers::object(rootOf(answer), "orderInfo");
    // The amount waits in the user state for onSaveDapeiTable. The order id of this same answer is
    // not stored; it only goes into the next request.
    user().setPayMoney(getJson(info, "transactionAmount", 0.0f));
    net().saveDapeiTable(getJson(info, "orderId", "").c_str());
}

void DinDanPayAnswers::onSaveDapeiTable(const Answer& answer) {
    const ResponseResult result = AnswerMembers::platformResult(rootOf(answer));
    tv::Log::info("cmd_main_save_recharge_order:%d->%s", answer.mainCMD, answer.text.c_str());
    // A refusal ends the chain here without a message or an event, so listeners hear of success
    // only.
    if (result.code != 1) return;
    tv::Log::info("cmd_main_save_dapei_table:%d-------->%s", answer.mainCMD, answer.text.c_str());
    SubmitDapeiRes submitted;
    submitted.code = 1;
    // Neither value is read from this answer: the id dates from onQueryDapeiTable and the amount
    // from onSubmitDapeiTable.
    submitted.orderId = user().m_payOrderId;
    submitted.amount = user().m_payMoney;
    EventCenter::getInstance()->dispatch(DinDanHandler::kSubmitDapeiResult, submitted);
}

void DinDanPayAnswers::onQueryPayOrder(const Answer& answer) {
    tv::Log::info("cmd_main_set_yifu_state:%d-->%s", answer.mainCMD, answer.text.c_str());
    if (!AnswerReader::succeeded(rootOf(answer), 1)) return;
    const std::string orderId = getJson(rootOf(answer), "orderId", "");
    // Stored before the save request goes out, because onSavePayOrder pays for the id it finds in
    // the user state.
    user().setPayOrderId(orderId);
    net().savePayOrder(orderId.c_str());
}

void DinDanPayAnswers::onSavePayOrder(const Answer& answer) {
    const ResponseResult result = AnswerMembers::platformResult(rootOf(answer));
    tv::Log::info("cmd_main_save_pay_order:%d->%s", answer.mainCMD, answer.text.c_str());
    if (result.code != 1) {
        tips().showFloatMsg(kSaveOrderFailText);
        return;
    }
    // Payment opens only after the server has confirmed the save, with the id onQueryPayOrder
    // stored.
    ApiDelegate::getInstance()->pay(kOrderReturnAddress, user().m_payOrderId);
}

void DinDanPayAnswers::onRechargeSaveOrder(const Answer& answer) {
    const ResponseResult result = AnswerMembers::platformResult(rootOf(answer));
    tv::Log::info("cmd_main_save_recharge_order:%d->%s", answer.mainCMD, answer.text.c_str());
    if (result.code != 1) {
        tips().showFail(result.message);
        return;
    }
    std::string orderId = getJson(AnswerMembers::object(rootOf(answer), "data"), "orderId", "");
    // The recharge screen opens the payment page while it hears this.
    EventCenter::getInstance()->dispatch(DinDanHandler::kOrderPaySuccess, orderId);
    tv::Log::info("cmd_main_query_pay_order,orderId:%s", orderId.c_str());
    // The id is stored after the dispatch, so a listener has to take it from the event: during the
    // dispatch the user state still holds the previous one.
    user().setPayOrderId(orderId);
    net().recharge(user().m_userId, user().m_rechargeMoney);
}

void DinDanPayAnswers::onQueryYiguiOrder(const Answer& answer) {
    tv::Log::info("cmd_main_query_pay_order:%d---->%s", answer.mainCMD, answer.text.c_str());
    // The whole body is the new order's id.
    user().setPayOrderId(answer.text);
    net().payYigui(user().m_userId, kPayYiguiType);
    // Unlike in the recharge chain, the id is stored and the request handed over before the
    // listeners run, so they find the same id in the event and in the user state.
    std::string orderId = answer.text;
    EventCenter::getInstance()->dispatch(DinDanHandler::kYiguiOrderCreated, orderId);
}

void DinDanPayAnswers::onSaveYiguiOrder(const Answer& answer) {
    const ResponseResult result = AnswerMembers::platformResult(rootOf(answer));
    tv::Log::info("cmd_main_pay_yigui_save_order:%d->%s", answer.mainCMD, answer.text.c_str());
    if (result.code != 1) {
        tips().showFloatMsg(kSaveOrderFailText);
        return;
    }
    // The id comes from the user state, not from this answer. It goes out under the same event as
    // a new recharge order, so a listener of kOrderPaySuccess hears both.
    std::string orderId = user().m_payOrderId;
    EventCenter::getInstance()->dispatch(DinDanHandler::kOrderPaySuccess, orderId);
}

// The end of a chain: the answer changes no state and announces nothing, and the log line leaves
// its text out.
void DinDanPayAnswers::onPaymentRecorded(const Answer& answer) {
    tv::Log::info("cmd_main_recharge||cmd_main_pay_yigui:%d---->", answer.mainCMD);
}

/*
 * Fills the account book and the ledger from the same fixture accounts, then adds the payable
 * orders read from a JSON text to the ledger.
 */
#include "tools/demo-server/AccountState.h"

#include <rapidjson/document.h>

#include "tools/demo-server/JsonText.h"

namespace tv::demo {

void AccountState::seed(const std::vector<DemoAccount>& accounts,
                        const std::string& payableOrders) {
    m_book.seed(accounts);
    m_ledger.seed(accounts);
    rapidjson::Document orders;
    // Without a readable "orders" array the accounts stay seeded and simply no orders are added.
    if (!JsonText::parseObject(payableOrders, orders)) return;
    const auto list = orders.FindMember("orders");
    if (list == orders.MemberEnd() || !list->value.IsArray()) return;
    for (const rapidjson::Value& entry : list->value.GetArray()) {
        PaymentLedger::Order order;
        order.orderId = JsonText::stringMember(entry, "orderId");
        order.userId = JsonText::intMember(entry, "userId", 0);
        order.price = PaymentLedger::fenOf(JsonText::stringMember(entry, "price"));
        order.content = JsonText::stringMember(entry, "content");
        order.subId = JsonText::intMember(entry, "subId", 0);
        order.time = JsonText::stringMember(entry, "time");
        if (order.time.empty()) order.time = kSeedTime;
        // An order needs an id and a positive user id; a missing userId reads as 0, so such an
        // entry is skipped.
        if (!order.orderId.empty() && order.userId > 0) m_ledger.addOrder(std::move(order));
    }
}

}  // namespace tv::demo

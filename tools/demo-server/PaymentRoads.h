#pragma once

#include <string>

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The money roads, on the ledger of AccountState: pay information, the account payment and its
// record, the pay-password question, recharge, withdrawal, the account page with its trade
// records, and the payment page the host opens.
class PaymentRoads {
public:
    // The platform's codes of an account payment (3090).
    enum PayCode {
        kPaid = 1,
        kFailed = 0,
        kNoUser = -1,
        kNoPayPassword = -4,
        kWrongPayPassword = -5,
        kWrongKind = -6,
        kNotEnough = -7,
        kNoOrder = -8,
    };

    // 308: price, balance and time of the user's order.
    static Answer payInfo(const RoadCall& call);
    // 3090: pays the order from the balance when the pay password (its digest) is right.
    static Answer accountPayment(const RoadCall& call);
    // 309: the balance after a payment of the user's paid order, and its new sub-account.
    static Answer recordAccountPayment(const RoadCall& call);
    // 163: responseCode 1 when the user has a pay password.
    static Answer hasPayPassword(const RoadCall& call);
    // 162: takes a whole amount out of the balance.
    static Answer withdraw(const RoadCall& call);
    // 6060: a new recharge order of "payMoney" yuan, paid on the payment page.
    static Answer rechargeOrder(const RoadCall& call);
    // 606: the client's note of the recharge order it opened the page for.
    static Answer recordRecharge(const RoadCall& call);
    // 319: balance, pledge and one page of trade records of a kind.
    static Answer account(const RoadCall& call);
    // 1249: the balance as the platform's customer record.
    static Answer customerMoney(const RoadCall& call);

    // GET of the payment page with the order id of its query: the money is taken at once. The
    // status is 200 when the order is paid now, 404 for an unknown order and 409 for one paid
    // before; the body is a small page that says so.
    static Answer paymentPage(DemoState& state, const std::string& orderId);
};

}  // namespace tv::demo

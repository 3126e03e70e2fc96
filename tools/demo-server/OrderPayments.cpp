/*
 * Carries payments between the order book and the payment ledger, in both directions.
 * registerOrder and registerUnpaid turn unpaid orders into ledger entries with the price in fen,
 * and settle later marks as paid the orders the ledger reports as paid. The order id is the same
 * on both sides and is the only link between them.
 */
#include "tools/demo-server/OrderPayments.h"

#include <cmath>

namespace tv::demo {
namespace {

// Rounds instead of truncating, because 19.99 * 100 is slightly below 1999 in a double and a plain
// cast would give 1998. A price of 12.5 becomes 1250.
long long fenOf(double yuan) { return std::llround(yuan * 100); }

}  // namespace

const char* OrderPayments::contentOf(int stylist) {
    return OrderBook::certifiesPhotos(stylist) ? "名人搭配" : "达人搭配";
}

const char* OrderPayments::serviceContentOf(int type) {
    switch (type) {
        case 4:
            return "子账号";
        case 7:
            return "批量抠图";
        case 8:
            return "影子拍照";
        case 10:
            return "衣柜装饰";
        default:
            return "订单支付";
    }
}

void OrderPayments::registerOrder(const OrderBook::StylingOrder& order, PaymentLedger& ledger) {
    // Free orders are already paid when submit returns them, so they never enter the ledger.
    if (order.status != OrderBook::kUnpaid || order.price <= 0) return;
    PaymentLedger::Order payable;
    payable.orderId = order.orderId;
    payable.userId = order.requester;
    payable.price = fenOf(order.price);
    payable.content = contentOf(order.stylist);
    payable.time = order.createDate;
    ledger.addOrder(std::move(payable));
}

void OrderPayments::registerUnpaid(const OrderBook& orders, PaymentLedger& ledger) {
    for (const OrderBook::StylingOrder& order : orders.unpaidStyling()) {
        // Skipping ids the ledger already knows makes repeated calls harmless.
        if (!ledger.order(order.orderId)) registerOrder(order, ledger);
    }
    for (const OrderBook::ServiceOrder& service : orders.unpaidServices()) {
        if (ledger.order(service.orderId) || service.price <= 0) continue;
        PaymentLedger::Order payable;
        payable.orderId = service.orderId;
        payable.userId = service.owner;
        payable.price = fenOf(service.price);
        payable.content = serviceContentOf(service.type);
        payable.time = service.createDate;
        ledger.addOrder(std::move(payable));
    }
}

void OrderPayments::settle(OrderBook& orders, const PaymentLedger& ledger) {
    // The loop runs over a copy, so markPaid can take the book's lock and change the orders
    // meanwhile.
    for (const OrderBook::StylingOrder& order : orders.unpaidStyling()) {
        if (ledger.isPaid(order.orderId)) orders.markPaid(order.orderId);
    }
    for (const OrderBook::ServiceOrder& service : orders.unpaidServices()) {
        if (ledger.isPaid(service.orderId)) orders.markPaid(service.orderId);
    }
}

}  // namespace tv::demo

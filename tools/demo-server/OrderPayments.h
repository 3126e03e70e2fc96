#pragma once

#include "tools/demo-server/OrderBook.h"
#include "tools/demo-server/PaymentLedger.h"

namespace tv::demo {

// Where the order book meets the account's money: the orders the book holds unpaid are orders
// of the ledger (the payment method, the account payment and the payment page pay them there),
// and a payment the ledger took moves the book's order on.
class OrderPayments {
public:
    // Every unpaid order of the book that the ledger lacks, at the server's start.
    static void registerUnpaid(const OrderBook& orders, PaymentLedger& ledger);
    // A new order that costs something.
    static void registerOrder(const OrderBook::StylingOrder& order, PaymentLedger& ledger);
    // Marks paid in the book what the ledger has been paid for since.
    static void settle(OrderBook& orders, const PaymentLedger& ledger);

    // What the trade record of an order says.
    static const char* contentOf(int stylist);
    static const char* serviceContentOf(int type);
};

}  // namespace tv::demo

#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/demo-server/DemoAccount.h"

namespace tv::demo {

// The money side of the platform: every user's balance, the orders that can be paid, and a
// trade record for every payment, recharge and withdrawal. Amounts are in fen (hundredths of a
// yuan). Shared by the server's threads.
//
// Other subsystems' roads put the orders they create here (addOrder) and read whether they are
// paid (isPaid); the account payment and the payment page are what pay them.
class PaymentLedger {
public:
    struct Order {
        std::string orderId;
        int userId = 0;
        long long price = 0;    // fen
        std::string content;    // what the trade record says, for example "名人搭配"
        std::string time;       // "YYYY-MM-DD HH:MM:SS"
        bool recharge = false;  // paid on the payment page, raising the balance
        bool paid = false;
        int subId = 0;  // a sub-account order: the sub-account the payment creates
    };
    struct Trade {
        int id = 0;
        std::string orderId;
        std::string time;
        long long fee = 0;  // fen; income above 0, spending below
        std::string content;
    };
    // Which trade records a page of the account shows.
    enum class Sort { All = 1, Income = 2, Spending = 3 };
    enum class Payment { Paid, NoOrder, AlreadyPaid, NotEnough };

    void seed(const std::vector<DemoAccount>& accounts);

    long long balance(int userId) const;
    // The part of the balance a stylist keeps as a pledge for the shop.
    long long cashPledge(int userId) const;

    void addOrder(Order order);
    std::optional<Order> order(const std::string& orderId) const;
    bool isPaid(const std::string& orderId) const;

    // Pays the user's own unpaid order from the balance.
    Payment payFromBalance(int userId, const std::string& orderId);
    // A new recharge order of the amount; its id.
    std::string createRecharge(int userId, long long amount);
    // The payment page took the money: a recharge raises the balance, an order is paid.
    Payment payOnPage(const std::string& orderId);
    // False when the amount is not above 0 or above the balance.
    bool withdraw(int userId, long long amount);

    std::vector<Trade> trades(int userId, Sort sort, int start, int count) const;

    // "YYYY-MM-DD HH:MM:SS" of now.
    static std::string now();
    // Fen from a decimal text in yuan ("268.50"); 0 when it is none.
    static long long fenOf(const std::string& yuan);
    // A JSON number in yuan with two decimals.
    static std::string yuanText(long long fen);

private:
    void addTrade(int userId, const std::string& orderId, long long fee, const std::string& content,
                  const std::string& time);

    mutable std::mutex m_mutex;
    std::map<int, long long> m_balances;
    std::map<int, long long> m_pledges;
    std::map<std::string, Order> m_orders;
    std::map<int, std::vector<Trade>> m_trades;
    int m_nextTradeId = 1;
    int m_nextRecharge = 1;
};

}  // namespace tv::demo

/*
 * Keeps balances, pledges, payable orders and trade records in memory, in maps behind one mutex.
 * Orders enter through addOrder or createRecharge; payFromBalance or payOnPage marks them paid and
 * writes the trade in the same locked step, while withdraw moves money without an order. The
 * public methods that touch the maps take the lock themselves. The mutex is not recursive, so code
 * that holds it may call addTrade, now and the text helpers, but not another locking method.
 */
#include "tools/demo-server/PaymentLedger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tv::demo {
namespace {

// The fixture balances came in through a recharge on this day.
constexpr const char* kOpeningTime = "2015-05-20 10:00:00";
constexpr const char* kOpeningText = "账户充值";
constexpr const char* kRechargeText = "账户充值";
constexpr const char* kWithdrawText = "提现";
// A shop's pledge, for the stylists of the fixtures.
constexpr long long kStylistPledge = 50000;

// Recharge orders count on from the fixtures' first one.
constexpr const char* kRechargePrefix = "CZ20150601";

}  // namespace

// Uses localtime_r with a local buffer because localtime shares one between threads; it needs no
// lock and can run while the mutex is held.
std::string PaymentLedger::now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Rounds instead of truncating, because many decimals have no exact double: "0.29" times 100 comes
// out just below 29 and still gives 29 fen. Text after a leading number is ignored.
long long PaymentLedger::fenOf(const std::string& yuan) {
    if (yuan.empty()) return 0;
    char* end = nullptr;
    const double value = std::strtod(yuan.c_str(), &end);
    if (end == yuan.c_str() || !std::isfinite(value)) return 0;
    return std::llround(value * 100);
}

// The sign is written apart from the digits, since dividing -50 by 100 gives 0 and would lose it:
// -50 becomes "-0.50", -12345 becomes "-123.45".
std::string PaymentLedger::yuanText(long long fen) {
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", fen < 0 ? "-" : "", std::llabs(fen) / 100,
                  std::llabs(fen) % 100);
    return text;
}

void PaymentLedger::seed(const std::vector<DemoAccount>& accounts) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DemoAccount& account : accounts) {
        const long long money = fenOf(account.money);
        m_balances[account.userId] = money;
        // rfind from position 0 compares only the start of the role, so text may follow "a
        // stylist".
        if (account.role.rfind("a stylist", 0) == 0) m_pledges[account.userId] = kStylistPledge;
        if (money > 0) addTrade(account.userId, "", money, kOpeningText, kOpeningTime);
    }
}

// The caller must hold m_mutex. Ids count up across all users, and appending keeps a user's
// records oldest first, which trades() relies on.
void PaymentLedger::addTrade(int userId, const std::string& orderId, long long fee,
                             const std::string& content, const std::string& time) {
    m_trades[userId].push_back({m_nextTradeId++, orderId, time, fee, content});
}

long long PaymentLedger::balance(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_balances.find(userId);
    return found == m_balances.end() ? 0 : found->second;
}

long long PaymentLedger::cashPledge(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_pledges.find(userId);
    return found == m_pledges.end() ? 0 : found->second;
}

void PaymentLedger::addOrder(Order order) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (order.time.empty()) order.time = now();
    // The key is read before the assignment moves the order away. An order with a known id
    // replaces the stored one, paid flag included.
    m_orders[order.orderId] = std::move(order);
}

std::optional<PaymentLedger::Order> PaymentLedger::order(const std::string& orderId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_orders.find(orderId);
    if (found == m_orders.end()) return std::nullopt;
    return found->second;
}

bool PaymentLedger::isPaid(const std::string& orderId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_orders.find(orderId);
    return found != m_orders.end() && found->second.paid;
}

// Another user's order and a recharge order both count as NoOrder. Checking, debiting and marking
// happen under one lock, so two simultaneous requests cannot pay an order twice. With 30000 fen
// and a price of 26850, the balance becomes 3150 and the trade's fee is -26850.
PaymentLedger::Payment PaymentLedger::payFromBalance(int userId, const std::string& orderId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_orders.find(orderId);
    if (found == m_orders.end() || found->second.userId != userId || found->second.recharge)
        return Payment::NoOrder;
    Order& paying = found->second;
    if (paying.paid) return Payment::AlreadyPaid;
    long long& money = m_balances[userId];
    if (money < paying.price) return Payment::NotEnough;
    money -= paying.price;
    paying.paid = true;
    addTrade(userId, orderId, -paying.price, paying.content, now());
    return Payment::Paid;
}

std::string PaymentLedger::createRecharge(int userId, long long amount) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string time = now();
    char serial[8];
    // Padded to four digits, so the first recharge is "CZ201506010001".
    std::snprintf(serial, sizeof serial, "%04d", m_nextRecharge++ % 10000);
    Order recharge;
    recharge.orderId = std::string(kRechargePrefix) + serial;
    recharge.userId = userId;
    recharge.price = amount;
    recharge.content = kRechargeText;
    recharge.time = time;
    recharge.recharge = true;
    // Copied out first, because the move below may empty the id inside the order.
    const std::string orderId = recharge.orderId;
    m_orders[orderId] = std::move(recharge);
    return orderId;
}

// Takes no user: the order itself names whose balance and records change. The paid check keeps a
// reloaded page from crediting a recharge again.
PaymentLedger::Payment PaymentLedger::payOnPage(const std::string& orderId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_orders.find(orderId);
    if (found == m_orders.end()) return Payment::NoOrder;
    Order& paying = found->second;
    if (paying.paid) return Payment::AlreadyPaid;
    paying.paid = true;
    if (paying.recharge) {
        m_balances[paying.userId] += paying.price;
        addTrade(paying.userId, orderId, paying.price, paying.content, now());
    } else {
        // Paid from outside: the record shows what was paid, the balance stays.
        addTrade(paying.userId, orderId, -paying.price, paying.content + "（网银支付）", now());
    }
    return Payment::Paid;
}

bool PaymentLedger::withdraw(int userId, long long amount) {
    std::lock_guard<std::mutex> lock(m_mutex);
    long long& money = m_balances[userId];
    // Without the test for amounts of 0 or less, a negative withdrawal would raise the balance.
    // Taking out exactly the whole balance is allowed.
    if (amount <= 0 || amount > money) return false;
    money -= amount;
    addTrade(userId, "", -amount, kWithdrawText, now());
    return true;
}

std::vector<PaymentLedger::Trade> PaymentLedger::trades(int userId, Sort sort, int start,
                                                        int count) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Trade> page;
    const auto found = m_trades.find(userId);
    if (found == m_trades.end() || start < 0 || count <= 0) return page;
    int seen = 0;
    // Newest first.
    for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) {
        const bool shown = sort == Sort::All || (sort == Sort::Income && it->fee > 0) ||
                           (sort == Sort::Spending && it->fee < 0);
        if (!shown) continue;
        // Only records that passed the filter count towards start: with five matching records,
        // start 2 and count 2 return the third and fourth newest.
        if (seen++ < start) continue;
        page.push_back(*it);
        if (static_cast<int>(page.size()) == count) break;
    }
    return page;
}

}  // namespace tv::demo

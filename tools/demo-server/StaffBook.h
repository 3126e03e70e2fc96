#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tv::demo {

// The shops' staff logins (sub-accounts) with their rights. The logins themselves live in the
// account book; here a sub-account is on its shop's list once it may log in: at once for the
// fixtures' and the celebrity edition's, once its order is paid for those a shop buys. Shared
// by the server's threads.
class StaffBook {
public:
    struct Staff {
        int subId = 0;
        int mainAccount = 0;
        std::string mobile;
        std::string registered;  // "YYYY-MM-DD HH:MM:SS"
        std::vector<int> rights;
        std::string orderId;  // the purchase order; empty for one that needs none
        bool active = false;
    };

    void add(Staff staff);
    // The id of the next purchase order of a sub-account: ZH201506021001, ZH201506021002, ...
    std::string nextOrderId();
    // The sub-account whose purchase order this is.
    std::optional<Staff> byOrder(const std::string& orderId) const;
    std::optional<Staff> staff(int subId) const;
    void activate(int subId);
    // The shop's sub-accounts that may log in, oldest first.
    std::vector<Staff> list(int mainAccount) const;
    // The shop's sub-accounts whose order is not paid yet.
    std::vector<Staff> waiting(int mainAccount) const;
    // False unless the sub-account belongs to the shop.
    bool setRights(int mainAccount, int subId, std::vector<int> rights);
    bool remove(int mainAccount, int subId);
    // The rights of a sub-account that may log in; nothing for any other (unpaid, deleted, or
    // not a sub-account at all).
    std::optional<std::vector<int>> loginRights(int subId) const;

private:
    mutable std::mutex m_mutex;
    std::map<int, Staff> m_staff;
    int m_ordersMade = 0;
};

}  // namespace tv::demo

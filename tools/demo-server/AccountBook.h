#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/demo-server/DemoAccount.h"

namespace tv::demo {

// Who can log in and with what: the fixture accounts and every account registered here, by
// mobile number, with their login and pay passwords. Passwords are kept only as their MD5
// digest, the form the user edition sends; a password typed in the clear is digested before it
// is compared or stored. Shared by the server's threads.
class AccountBook {
public:
    // How a request carried a password.
    enum class Form { Typed, Digest };

    // The first account to register gets this id; later ones count on.
    static constexpr int kFirstRegisteredId = 2001;

    void seed(const std::vector<DemoAccount>& accounts);

    // The account of the mobile number when the password is its login password.
    std::optional<DemoAccount> login(const std::string& mobile, const std::string& password,
                                     Form form) const;
    bool hasMobile(const std::string& mobile) const;
    std::optional<DemoAccount> account(int userId) const;
    // A new main account; its user id, or 0 when the number is taken or empty.
    int create(const std::string& mobile, const std::string& password, Form form);
    // A staff login of a main account (the business side keeps its rights and whether it may
    // log in yet); its user id, or 0 when the number is taken or empty.
    int createSubAccount(int mainAccount, const std::string& mobile, const std::string& password,
                         Form form);
    bool resetPassword(const std::string& mobile, const std::string& password, Form form);
    void setNickName(int userId, const std::string& nickName);

    enum class Change { Done, NoAccount, WrongPassword };
    Change changePassword(int userId, const std::string& oldPassword,
                          const std::string& newPassword, Form form);

    bool hasPayPassword(int userId) const;
    bool payPasswordMatches(int userId, const std::string& password, Form form) const;
    // A checked SMS code lets the user set the pay password once.
    void allowPayPassword(int userId);
    // False unless allowed since the last time.
    bool setPayPassword(int userId, const std::string& password);

    static std::string digest(const std::string& password, Form form);

private:
    struct Entry {
        DemoAccount account;
        std::string passwordDigest;  // empty: no login of its own
        std::string payPasswordDigest;
        bool payPasswordAllowed = false;
    };

    Entry* findMobile(const std::string& mobile);
    const Entry* findMobile(const std::string& mobile) const;

    mutable std::mutex m_mutex;
    std::map<int, Entry> m_entries;
    int m_nextId = kFirstRegisteredId;
};

}  // namespace tv::demo

/*
 * Keeps the login accounts in one map by user id and finds them by that id or by a linear search
 * for the mobile number. Passwords pass through digest on their way in, so stored and offered
 * values are compared in the same form. The public methods that touch the map take m_mutex
 * themselves, while findMobile expects its caller to hold it. Accounts are handed out as copies,
 * which stay readable after the lock is released. seed moves the next free id past the seeded
 * ones, so it belongs before the first create.
 */
#include "tools/demo-server/AccountBook.h"

#include <algorithm>

#include "protocol/MD5.h"

namespace tv::demo {

std::string AccountBook::digest(const std::string& password, Form form) {
    // A value that already is a digest passes unchanged. Comparison is by exact text, so it must
    // be spelled the way MD5::toString spells it to match a password stored from typed input.
    if (form == Form::Digest) return password;
    return MD5(password).toString();
}

void AccountBook::seed(const std::vector<DemoAccount>& accounts) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DemoAccount& account : accounts) {
        Entry entry;
        entry.account = account;
        // An empty password leaves the digest empty, which login takes as no login; hashing it
        // would give a digest that is not empty.
        if (!account.password.empty()) entry.passwordDigest = digest(account.password, Form::Typed);
        if (!account.payPassword.empty())
            entry.payPasswordDigest = digest(account.payPassword, Form::Typed);
        // A password lives only as its digest.
        entry.account.password.clear();
        entry.account.payPassword.clear();
        entry.account.isSetPayPwd = entry.payPasswordDigest.empty() ? 0 : 1;
        // Keeps create from reusing a seeded id: a fixture with id 2005 moves the next id from
        // 2001 to 2006, while one with id 7 leaves it at 2001.
        m_nextId = std::max(m_nextId, account.userId + 1);
        m_entries[account.userId] = std::move(entry);
    }
}

AccountBook::Entry* AccountBook::findMobile(const std::string& mobile) {
    // An account stored without a mobile number would otherwise match an empty search.
    if (mobile.empty()) return nullptr;
    for (auto& [id, entry] : m_entries)
        if (entry.account.mobile == mobile) return &entry;
    return nullptr;
}

const AccountBook::Entry* AccountBook::findMobile(const std::string& mobile) const {
    // The cast lets both overloads share one search, which changes nothing in the map.
    return const_cast<AccountBook*>(this)->findMobile(mobile);
}

std::optional<DemoAccount> AccountBook::login(const std::string& mobile,
                                              const std::string& password, Form form) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = findMobile(mobile);
    // An unknown number, an account without a login and a wrong password all give nullopt, so the
    // caller cannot tell them apart.
    if (!entry || entry->passwordDigest.empty() || password.empty()) return std::nullopt;
    if (entry->passwordDigest != digest(password, form)) return std::nullopt;
    return entry->account;
}

bool AccountBook::hasMobile(const std::string& mobile) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return findMobile(mobile) != nullptr;
}

std::optional<DemoAccount> AccountBook::account(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_entries.find(userId);
    if (found == m_entries.end()) return std::nullopt;
    return found->second.account;
}

int AccountBook::create(const std::string& mobile, const std::string& password, Form form) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // 0 can stand for failure because new ids count up from kFirstRegisteredId or higher.
    if (mobile.empty() || password.empty() || findMobile(mobile)) return 0;
    Entry entry;
    entry.account.userId = m_nextId++;
    entry.account.role = "registered here";
    entry.account.mobile = mobile;
    // The name ends in the last four bytes of the number: one of 11 digits is cut at index 7, and
    // one of four or fewer is used whole.
    entry.account.nickName = "衣橱新人" + mobile.substr(mobile.size() > 4 ? mobile.size() - 4 : 0);
    entry.account.money = "0.00";
    entry.passwordDigest = digest(password, form);
    const int userId = entry.account.userId;
    m_entries[userId] = std::move(entry);
    return userId;
}

int AccountBook::createSubAccount(int mainAccount, const std::string& mobile,
                                  const std::string& password, Form form) {
    // create locks m_mutex itself and std::mutex is not recursive, so the lock below may only be
    // taken once it has returned.
    const int userId = create(mobile, password, form);
    if (userId == 0) return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    DemoAccount& account = m_entries[userId].account;
    account.role = "a sub-account created here";
    account.mainAccount = mainAccount;
    return userId;
}

bool AccountBook::resetPassword(const std::string& mobile, const std::string& password, Form form) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry* entry = findMobile(mobile);
    if (!entry || password.empty()) return false;
    entry->passwordDigest = digest(password, form);
    return true;
}

void AccountBook::setNickName(int userId, const std::string& nickName) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_entries.find(userId);
    if (found != m_entries.end()) found->second.account.nickName = nickName;
}

AccountBook::Change AccountBook::changePassword(int userId, const std::string& oldPassword,
                                                const std::string& newPassword, Form form) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_entries.find(userId);
    if (found == m_entries.end() || newPassword.empty()) return Change::NoAccount;
    Entry& entry = found->second;
    // An account without a login password cannot gain one here, whatever old password is given;
    // resetPassword can set one.
    if (entry.passwordDigest.empty() || entry.passwordDigest != digest(oldPassword, form))
        return Change::WrongPassword;
    entry.passwordDigest = digest(newPassword, form);
    return Change::Done;
}

bool AccountBook::hasPayPassword(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_entries.find(userId);
    return found != m_entries.end() && !found->second.payPasswordDigest.empty();
}

bool AccountBook::payPasswordMatches(int userId, const std::string& password, Form form) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_entries.find(userId);
    if (found == m_entries.end() || found->second.payPasswordDigest.empty()) return false;
    return found->second.payPasswordDigest == digest(password, form);
}

void AccountBook::allowPayPassword(int userId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_entries.find(userId);
    if (found != m_entries.end()) found->second.payPasswordAllowed = true;
}

bool AccountBook::setPayPassword(int userId, const std::string& password) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_entries.find(userId);
    if (found == m_entries.end() || !found->second.payPasswordAllowed) return false;
    // The permission is used up by this one call, so the next change needs a new allowPayPassword.
    found->second.payPasswordAllowed = false;
    found->second.payPasswordDigest = digest(password, Form::Typed);
    found->second.account.isSetPayPwd = 1;
    return true;
}

}  // namespace tv::demo

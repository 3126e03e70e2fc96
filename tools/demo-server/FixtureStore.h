#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/demo-server/DemoAccount.h"

namespace tv::demo {

// The fixture folder: answer files (answers/<name>.json, each one JSON answer in which "{base}"
// stands for the server's own address), the accounts the server knows from the start
// (accounts.json) and the pictures it serves (images/).
class FixtureStore {
public:
    static constexpr const char* kBasePlaceholder = "{base}";

    // Reads every answer file and the accounts; false with `error` set when one is missing or
    // is not a JSON object.
    bool load(const std::string& folder, std::string& error);

    bool hasAnswer(const std::string& name) const;
    // The answer file `name` with every "{base}" replaced by `baseUrl`; "" when there is none.
    std::string answer(const std::string& name, const std::string& baseUrl) const;
    // The text with every "{base}" replaced by `baseUrl`.
    static std::string withBase(std::string text, const std::string& baseUrl);
    const std::vector<int>& accountIds() const { return m_accountIds; }
    const std::vector<DemoAccount>& accounts() const { return m_accounts; }
    // The account whose mobile number and password these are; null when none matches.
    const DemoAccount* accountWithLogin(const std::string& mobile,
                                        const std::string& password) const;
    // The account the desktop host's login hands over; null when the fixtures name none.
    const DemoAccount* hostLoginAccount() const;

    // Picture names are plain file names (letters, digits, "-", "_", "."), never a path.
    static bool isPictureName(const std::string& name);
    bool readPicture(const std::string& name, std::string& bytes, std::string& contentType) const;

private:
    bool loadAnswers(const std::string& folder, std::string& error);
    bool loadAccounts(const std::string& path, std::string& error);

    std::string m_folder;
    std::map<std::string, std::string> m_answers;
    std::vector<int> m_accountIds;
    std::vector<DemoAccount> m_accounts;
};

}  // namespace tv::demo

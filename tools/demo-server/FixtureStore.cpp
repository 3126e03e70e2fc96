/*
 * Loads the answers and accounts into memory and then serves them from there; pictures are read
 * from disk at each request. Answer files are kept as raw text with the placeholder left in, and
 * the address is put into a copy on each lookup. The account lookups hand out pointers into the
 * store's own list, so these hold only until the next load.
 */
#include "tools/demo-server/FixtureStore.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/demo-server/JsonText.h"

namespace tv::demo {
namespace {

namespace fs = std::filesystem;

bool readFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return false;
    bytes = out.str();
    return true;
}

}  // namespace

// Clears what an earlier load left, then reads the answers before the accounts. On failure the
// store keeps whatever was read up to that point, so after false its content is incomplete.
bool FixtureStore::load(const std::string& folder, std::string& error) {
    m_folder = folder;
    m_answers.clear();
    m_accountIds.clear();
    m_accounts.clear();
    return loadAnswers(folder + "/answers", error) &&
           loadAccounts(folder + "/accounts.json", error);
}

bool FixtureStore::loadAnswers(const std::string& folder, std::string& error) {
    std::error_code code;
    fs::directory_iterator it(folder, code);
    if (code) {
        error = "cannot read the answer folder " + folder;
        return false;
    }
    // The increment reports a failure through the code instead of throwing; the check after the
    // loop then tells a listing that broke off from one that ended.
    for (; it != fs::directory_iterator(); it.increment(code)) {
        if (code) break;
        const fs::path& path = it->path();
        if (path.extension() != ".json") continue;
        std::string text;
        rapidjson::Document document;
        if (!readFile(path, text) || !JsonText::parseObject(text, document)) {
            error = "the answer file " + path.string() + " is not a JSON object";
            return false;
        }
        // The parsed document was only a check; the text is what is kept. The key is the file name
        // without its extension: 220-fan-shows.json is found as 220-fan-shows.
        m_answers[path.stem().string()] = std::move(text);
    }
    if (code) {
        error = "cannot list the answer folder " + folder;
        return false;
    }
    return true;
}

bool FixtureStore::loadAccounts(const std::string& path, std::string& error) {
    std::string text;
    rapidjson::Document document;
    if (!readFile(path, text) || !JsonText::parseObject(text, document) ||
        !document.HasMember("users") || !document["users"].IsArray()) {
        error = "the accounts file " + path + " holds no \"users\" array";
        return false;
    }
    for (const rapidjson::Value& user : document["users"].GetArray()) {
        DemoAccount account;
        if (!DemoAccount::read(user, account)) {
            error = "the accounts file " + path + " holds an entry without a \"userId\" above 0";
            return false;
        }
        m_accountIds.push_back(account.userId);
        m_accounts.push_back(std::move(account));
    }
    return true;
}

const DemoAccount* FixtureStore::accountWithLogin(const std::string& mobile,
                                                  const std::string& password) const {
    // An account without a mobile number or password could otherwise be matched by a login that
    // leaves the field empty.
    if (mobile.empty() || password.empty()) return nullptr;
    for (const DemoAccount& account : m_accounts) {
        if (account.mobile == mobile && account.password == password) return &account;
    }
    return nullptr;
}

const DemoAccount* FixtureStore::hostLoginAccount() const {
    for (const DemoAccount& account : m_accounts) {
        if (account.hostLogin) return &account;
    }
    return nullptr;
}

bool FixtureStore::hasAnswer(const std::string& name) const { return m_answers.count(name) > 0; }

std::string FixtureStore::answer(const std::string& name, const std::string& baseUrl) const {
    const auto it = m_answers.find(name);
    if (it == m_answers.end()) return {};
    return withBase(it->second, baseUrl);
}

std::string FixtureStore::withBase(std::string text, const std::string& baseUrl) {
    const std::string placeholder = kBasePlaceholder;
    // The search goes on behind the inserted address, so the loop ends even if the address itself
    // contained the placeholder.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + baseUrl.size())) {
        text.replace(at, placeholder.size(), baseUrl);
    }
    return text;
}

bool FixtureStore::isPictureName(const std::string& name) {
    // Barring a leading dot refuses ".." and hidden files; the character check below refuses
    // slashes, so a name cannot spell a path.
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!plain) return false;
    }
    return true;
}

bool FixtureStore::readPicture(const std::string& name, std::string& bytes,
                               std::string& contentType) const {
    if (!isPictureName(name)) return false;
    const fs::path path = fs::path(m_folder) / "images" / name;
    // The extension decides the type and is compared by case: a.png passes, a.PNG does not.
    const std::string extension = path.extension().string();
    if (extension == ".png") {
        contentType = "image/png";
    } else if (extension == ".jpg" || extension == ".jpeg") {
        contentType = "image/jpeg";
    } else {
        return false;
    }
    std::error_code code;
    if (!fs::is_regular_file(path, code)) return false;
    return readFile(path, bytes);
}

}  // namespace tv::demo

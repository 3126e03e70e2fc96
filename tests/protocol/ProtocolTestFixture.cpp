/*
 * Backs the protocol tests with helpers that search captured log lines, read the message box
 * through TipsManager, split form bodies into pairs and compare JSON texts by value.
 */
#include "ProtocolTestFixture.h"

#include "app/AppConfig.h"
#include "app/TipsManager.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"

namespace tvtest {

std::string ProtocolTestFixture::logLineStartingWith(const std::string& prefix) {
    for (const auto& line : LogCapture::instance().lines()) {
        // With position 0, rfind can match at the start alone, so this tests for a prefix.
        if (line.text.rfind(prefix, 0) == 0) return line.text;
    }
    return "";
}

std::string ProtocolTestFixture::messageText() {
    tv::Text* text = TipsManager::getInstance()->messageText();
    return text ? text->getString() : "";
}

bool ProtocolTestFixture::waitingShown() { return TipsManager::getInstance()->hasWaiting(); }

std::vector<std::pair<std::string, std::string>> ProtocolTestFixture::parseForm(
    const std::string& text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    size_t start = 0;
    // The <= lets an empty last piece through: "a=1&" gives ("a", "1") and ("", ""), and empty
    // text gives one empty pair.
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) {
            pairs.emplace_back(pair, "");
        } else {
            pairs.emplace_back(pair.substr(0, equals), percentDecode(pair.substr(equals + 1)));
        }
        start = end + 1;
    }
    return pairs;
}

std::string ProtocolTestFixture::percentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // "%41" becomes "A"; a "%" with fewer than two characters after it is copied unchanged,
        // and stoi throws on "%zz".
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool ProtocolTestFixture::sameJson(const std::string& actual, const std::string& expected) {
    rapidjson::Document a;
    rapidjson::Document b;
    a.Parse(actual.c_str());
    b.Parse(expected.c_str());
    // Parse errors are ruled out first, so two broken texts do not count as equal.
    return !a.HasParseError() && !b.HasParseError() && a == b;
}

}  // namespace tvtest

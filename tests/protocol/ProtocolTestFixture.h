#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/IHandler.h"
#include "protocol/NetHttpRequest.h"
#include "support/AppProtocolFixture.h"

namespace tvtest {

// A parser that records what it is offered and claims with a fixed result.
class RecordingHandler : public IHandler {
public:
    struct Offer {
        int mainCMD;
        int subCMD;
        std::string body;
        std::string tag;
    };

    RecordingHandler(int claimCMD, int result, std::vector<Offer>* offers)
        : m_claimCMD(claimCMD), m_result(result), m_offers(offers) {}

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override {
        m_offers->push_back({mainCMD, subCMD, toString(body), tag});
        return mainCMD == m_claimCMD ? m_result : 0;
    }

private:
    int m_claimCMD;
    int m_result;
    std::vector<Offer>* m_offers;
};

// The protocol fixture with readers of what the transport sent and logged.
class ProtocolTestFixture : public AppProtocolFixture {
protected:
    // The log line that begins with `prefix`, or "" when none does.
    static std::string logLineStartingWith(const std::string& prefix);
    // The text of the message box on screen, or "" when none is shown.
    static std::string messageText();
    static bool waitingShown();

    // name=value pairs in order, values percent-decoded; a pair without "=" keeps an empty value.
    static std::vector<std::pair<std::string, std::string>> parseForm(const std::string& text);
    static std::string percentDecode(const std::string& text);
    // True when both texts are JSON and hold equal values (member order ignored).
    static bool sameJson(const std::string& actual, const std::string& expected);
};

}  // namespace tvtest

#pragma once

#include <string>

// One past experience of a celebrity application: the referee who can confirm it, the
// referee's contact and the experience itself.
class MingRenExp {
public:
    static constexpr int kMinContactLength = 11;

    // Referee and experience given, and a contact of at least 11 characters.
    bool isOk() const;
    // The experience as one flat JSON object.
    std::string toJson() const;

    std::string zhengmingren;
    std::string mobile;
    std::string content;
};

#pragma once

#include <string>
#include <vector>

// The ready-made phrases of the quick-reply picker, by set number. There is no set 3; an unknown
// number gives an empty set.
class QuickReplyPhrases {
public:
    static constexpr int kCelebrityReject = 0;
    static constexpr int kCertificationFail = 1;
    static constexpr int kStylistReject = 2;
    static constexpr int kCelebrityGiftWords = 4;
    static constexpr int kStylistGiftWords = 5;

    static const std::vector<std::string>& set(int number);
};

#pragma once

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

// The answer to a review posted about a shadow (902). No failure text.
class ShadowCommentHandler : public IHandler {
public:
    // The answer's "isSave", 0 for a refusal.
    static constexpr EventKey<int> kShadowCommentSuccess{"SHADOWCOMMENT_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};

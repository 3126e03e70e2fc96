#pragma once

#include <string>
#include <vector>

#include "protocol/IHandler.h"

// The answer to a review posted about a shadow (902). No failure text.
class ShadowCommentHandler : public IHandler {
public:
    // The data word itself is the answer's "isSave", 0 for a refusal (see savedOf).
    static constexpr const char* kShadowCommentSuccess = "SHADOWCOMMENT_SUCCESS";

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    static int savedOf(void* data);
};

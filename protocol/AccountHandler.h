#pragma once

#include "protocol/IHandler.h"

// The user's account page with a page of its transactions (319).
class AccountHandler : public IHandler {
public:
    // AccountInfoRes*, valid during the dispatch.
    static constexpr const char* kAccountInfoBack = "ACCOUNT_INFO_BACK";

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};

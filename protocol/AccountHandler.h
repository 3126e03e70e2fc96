#pragma once

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class AccountInfoRes;

// The user's account page with a page of its transactions (319).
class AccountHandler : public IHandler {
public:
    // AccountInfoRes*, valid during the dispatch.
    static constexpr EventKey<AccountInfoRes> kAccountInfoBack{"ACCOUNT_INFO_BACK"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};

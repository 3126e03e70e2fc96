#pragma once

#include "protocol/IHandler.h"

// Cancelling or deleting one of the user's orders (147).
class MyOrderChangeHandler : public IHandler {
public:
    // MyOrderChangeRes*, valid during the dispatch.
    static constexpr const char* kMyOrderChange = "MYORDERCHANGE";

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};

#pragma once

#include "protocol/IHandler.h"

// The user's own order list (409).
class MyOrderListHandler : public IHandler {
public:
    // MyOrderListRes*, valid during the dispatch.
    static constexpr const char* kMyOrderListSuccess = "MYORDER_LIST_SUCCESS";

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};

#pragma once

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class MyOrderListRes;

// The user's own order list (409).
class MyOrderListHandler : public IHandler {
public:
    // MyOrderListRes*, valid during the dispatch.
    static constexpr EventKey<MyOrderListRes> kMyOrderListSuccess{"MYORDER_LIST_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};

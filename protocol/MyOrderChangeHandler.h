#pragma once

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class MyOrderChangeRes;

// Cancelling or deleting one of the user's orders (147).
class MyOrderChangeHandler : public IHandler {
public:
    // MyOrderChangeRes*, valid during the dispatch.
    static constexpr EventKey<MyOrderChangeRes> kMyOrderChange{"MYORDERCHANGE"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;
};

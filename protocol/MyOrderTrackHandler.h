#pragma once

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class MyOrderTrackRes;

// The track log of one of the user's orders (148), each step with its text for the user.
class MyOrderTrackHandler : public IHandler {
public:
    // MyOrderTrackRes*, valid during the dispatch.
    static constexpr EventKey<MyOrderTrackRes> kMyOrderTrackBack{"MYORDER_TRACK_BACK"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // The text of a step by its "dynamic" and "identity" codes; `name` is who acted.
    static std::string describe(int dynamic, int identity, const std::string& name);
};

#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class BodyShowRes;

// The real-person photo of an order.
class BodyShowHandler : public IHandler {
public:
    static constexpr EventKey<BodyShowRes> kBodyShowInfoBack{
        "BODYSHOW_INFO_BACK"};  // freed after the dispatch

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    static void dispatch(const rapidjson::Value& root);
};

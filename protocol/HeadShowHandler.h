/*
 * Declares the parser that takes a head-show answer and announces its pictures through an event.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class HeadShowRes;

// A user's head-show pictures.
class HeadShowHandler : public IHandler {
public:
    static constexpr EventKey<HeadShowRes> kHeadShowInfoBack{
        "HEADSHOW_INFO_BACK"};  // freed after the dispatch

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    // Expects an object whose success has been checked; doRes does both first.
    static void dispatch(const rapidjson::Value& root);
};

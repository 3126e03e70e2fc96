#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class BindShadowRes;
class YingziListRes;

class YingziSingle;

// The shadows of a city (903) and a binding asked from that list (905, sub-command 16). What it
// announces lives only during the dispatch.
class YingziListHandler : public IHandler {
public:
    static constexpr int kFromListSubCMD = 16;

    static constexpr EventKey<YingziListRes> kYingziListSuccess{"YINGZI_LIST_SUCCESS"};
    static constexpr EventKey<BindShadowRes> kBindYingziSuccess{"BIND_YINGZI_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // The binding answer of either place it is asked from, announced whatever its code.
    static int onMakeFriend(int kind, std::vector<char>* body, const std::string& tag);

private:
    using Json = rapidjson::Value;

    static void onYingziList(const Json& root);
    static YingziSingle readShadow(const Json& entry);
};

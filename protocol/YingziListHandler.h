#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "protocol/IHandler.h"

class YingziSingle;

// The shadows of a city (903) and a binding asked from that list (905, sub-command 16). What it
// announces lives only during the dispatch.
class YingziListHandler : public IHandler {
public:
    static constexpr int kFromListSubCMD = 16;

    static constexpr const char* kYingziListSuccess = "YINGZI_LIST_SUCCESS";  // YingziListRes*
    static constexpr const char* kBindYingziSuccess = "BIND_YINGZI_SUCCESS";  // BindShadowRes*

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // The binding answer of either place it is asked from, announced whatever its code.
    static int onMakeFriend(int kind, std::vector<char>* body, const std::string& tag);

private:
    using Json = rapidjson::Value;

    static void onYingziList(const Json& root);
    static YingziSingle readShadow(const Json& entry);
};

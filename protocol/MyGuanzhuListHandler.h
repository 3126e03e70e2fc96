#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class MyGuanzhuListRes;

class MyGuanzhuSingle;

// A page of a follow list (126). An answer without an integer "type" is not a page and is
// dropped. The page lives only during the dispatch.
class MyGuanzhuListHandler : public IHandler {
public:
    static constexpr EventKey<MyGuanzhuListRes> kMyGuanzhuListSuccess{"MYGUANZHU_LIST_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onGuanzhuList(const Json& root);
    static MyGuanzhuSingle readFollowed(const Json& entry);
};

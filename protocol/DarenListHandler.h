#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class DarenListRes;

class DarenSingle;

// A slice of the stylist list (301). The slice lives only during the dispatch.
class DarenListHandler : public IHandler {
public:
    static constexpr EventKey<DarenListRes> kDarenListSuccess{"DAREN_LIST_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onDarenList(const Json& root);
    static DarenSingle readDaren(const Json& entry);
};

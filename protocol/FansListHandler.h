#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class FensListRes;

// A page of the public fan-show list (229). The page lives only during the dispatch.
class FansListHandler : public IHandler {
public:
    static constexpr EventKey<FensListRes> kFensListSuccess{"FENS_LIST_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // The position of the sort text among the four orders; any other text gives the first.
    static int sortIndex(const std::string& sort);
    // 0 for both sexes (3), otherwise the answer's sex + 1.
    static int sexIndex(int sex);

private:
    using Json = rapidjson::Value;

    static void onFansList(const Json& root);
    static void readPage(const Json& root, FensListRes& page);
};

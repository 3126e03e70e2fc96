#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class YifuInfoRes;

// The tags of one garment, as the texts the server shows.
class ClothInfoHandler : public IHandler {
public:
    static constexpr EventKey<YifuInfoRes> kYifuDataBack{
        "YIFU_DATA_BACK"};  // freed after the dispatch

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    static void dispatch(const rapidjson::Value& root);
};

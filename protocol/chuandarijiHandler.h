#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <utility>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class weardiarydetaildata;

class ChuandarijiInfo;
class RijiUserInfo;

// A page of a user's outfit diaries (110) and one diary in detail (115). What it announces
// lives only during the dispatch.
class chuandarijiHandler : public IHandler {
public:
    using OwnerList = std::vector<RijiUserInfo>;
    using DiaryList = std::vector<ChuandarijiInfo>;
    using DiaryPage = std::pair<OwnerList*, DiaryList*>;

    static constexpr EventKey<DiaryPage> kChuandarijiInfoList{"CHUANDARIJI_INFO_LIST"};
    static constexpr EventKey<weardiarydetaildata> kDiaryDetailInfo{"CHUANDADIARYDETAILINFO"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onDiaryList(const Json& root);
    static void onDiaryDetail(const Json& root);
    static ChuandarijiInfo readDiary(const Json& entry);
    static RijiUserInfo readOwner(const Json& entry);
};

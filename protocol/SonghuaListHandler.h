#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class SonghuaListRes;

class SonghuaSingle;

// A page of the flower givers of a fan show (408). A refused page shows nothing. The page
// lives only during the dispatch.
class SonghuaListHandler : public IHandler {
public:
    static constexpr EventKey<SonghuaListRes> kSonghuaListSuccess{"SONGHUA_LIST_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onSonghuaList(const Json& root);
    static SonghuaSingle readGiver(const Json& entry);
};

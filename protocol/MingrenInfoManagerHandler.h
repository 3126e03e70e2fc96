#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class MingrenInfoRes;
class ResponseResult;

// The celebrity profile manager: the profile (206) and its save (207). Every record it announces
// lives only during the dispatch.
class MingrenInfoManagerHandler : public IHandler {
public:
    // The profile page has six places for show pictures.
    static constexpr int kMaxShows = 6;

    static constexpr EventKey<MingrenInfoRes> kInfoMingrenBack{"INFO_MINGREN_BACK"};
    static constexpr EventKey<ResponseResult> kMingrenSaveBack{"MINGREN_SAVE_BACK"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onMingrenInfo(const Json& root);
    static void onMingrenSave(const Json& root);
};

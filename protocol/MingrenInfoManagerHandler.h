#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "protocol/IHandler.h"

// The celebrity profile manager: the profile (206) and its save (207). Every record it announces
// lives only during the dispatch.
class MingrenInfoManagerHandler : public IHandler {
public:
    // The profile page has six places for show pictures.
    static constexpr int kMaxShows = 6;

    static constexpr const char* kInfoMingrenBack = "INFO_MINGREN_BACK";  // MingrenInfoRes*
    static constexpr const char* kMingrenSaveBack = "MINGREN_SAVE_BACK";  // ResponseResult*

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onMingrenInfo(const Json& root);
    static void onMingrenSave(const Json& root);
};

#pragma once

#include <rapidjson/fwd.h>

#include <map>
#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class ResponseResult;
class SongHuaRes;
class UpdateVersionRes;

// Answers of the small requests that belong to no larger family: privacy flags, nine-grid
// photos, withdrawal, the pay-password question, the account check, flowers, following, pinning
// a fan show, the style list, closing a shop, the version check, a payment address and the share
// picture upload. Every record or value it announces lives only during the dispatch.
class CommonHandler : public IHandler {
public:
    using StyleMap = std::map<int, std::string>;

    // Event names and their data.
    static constexpr EventKey<std::string> kUploadShareImgSuccess{"UPLOAD_SHARE_IMG_SUCCESS"};
    static constexpr EventKey<SongHuaRes> kSongHuaResult{"SONG_HUA_RESULT"};
    static constexpr EventKey<ResponseResult> kAddGuanzuResult{"ADD_GUANZU_RESULT"};
    static constexpr EventKey<UpdateVersionRes> kUpdateVersionRes{"UPDATE_VERSION_RES"};
    static constexpr EventKey<StyleMap> kStyleListBack{"STYLE_LIST_BACK"};
    static constexpr EventKey<std::vector<std::string>> kSudokuBack{"SUDOKU_BACK"};
    static constexpr EventKey<int> kPraviceBack{"PRAVICE_BACK"};
    static constexpr EventKey<int> kFansManagerPlaceTopBack{"FANS_MANAGER_PLACETOP_BACK"};
    static constexpr EventKey<int> kCloseStoreInfoBack{"CLOSE_STORE_INFO_BACK"};
    static constexpr EventKey<ResponseResult> kHasSetPayPass{"HAS_SET_PAY_PASS"};
    static constexpr EventKey<ResponseResult> kTixianSuccess{"TIXIAN_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static bool isMine(int mainCMD);
    static void onPayUrl(const std::string& text);
    static void onUploadShareImg(const Json& root);
    static void onSongHua(const Json& root, const std::string& text, const std::string& tag);
    static void onAddGuanzu(const Json& root, const std::string& text, int subCMD);
    static void onUpdateVersion(const Json& root, const std::string& text);
    static void onStyleList(const Json& root, const std::string& text);
    static void onSudoku(const Json& root, const std::string& text);
    static void onPravice(const Json& root, const std::string& text);
    static void onFansManagerPlaceTop(const Json& root, const std::string& text);
    static void onCloseStore(const Json& root, const std::string& text);
    static void onHasSetPayPass(const Json& root, const std::string& text);
    static void onTixian(const Json& root, const std::string& text);
    static void onQueryAccount(const Json& root, const std::string& text);
};

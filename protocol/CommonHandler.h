#pragma once

#include <rapidjson/fwd.h>

#include <map>
#include <string>
#include <vector>

#include "protocol/IHandler.h"

// Answers of the small requests that belong to no larger family: privacy flags, nine-grid
// photos, withdrawal, the pay-password question, the account check, flowers, following, pinning
// a fan show, the style list, closing a shop, the version check, a payment address and the share
// picture upload. Every record or value it announces lives only during the dispatch.
class CommonHandler : public IHandler {
public:
    // Event names and their data.
    static constexpr const char* kUploadShareImgSuccess =
        "UPLOAD_SHARE_IMG_SUCCESS";                                         // std::string*
    static constexpr const char* kSongHuaResult = "SONG_HUA_RESULT";        // SongHuaRes*
    static constexpr const char* kAddGuanzuResult = "ADD_GUANZU_RESULT";    // ResponseResult*
    static constexpr const char* kUpdateVersionRes = "UPDATE_VERSION_RES";  // UpdateVersionRes*
    static constexpr const char* kStyleListBack = "STYLE_LIST_BACK";        // StyleMap*
    static constexpr const char* kSudokuBack = "SUDOKU_BACK";    // std::vector<std::string>*
    static constexpr const char* kPraviceBack = "PRAVICE_BACK";  // int*
    static constexpr const char* kFansManagerPlaceTopBack = "FANS_MANAGER_PLACETOP_BACK";  // int*
    static constexpr const char* kCloseStoreInfoBack = "CLOSE_STORE_INFO_BACK";            // int*
    static constexpr const char* kHasSetPayPass = "HAS_SET_PAY_PASS";  // ResponseResult*
    static constexpr const char* kTixianSuccess = "TIXIAN_SUCCESS";    // ResponseResult*

    using StyleMap = std::map<int, std::string>;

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
    static void dispatchInt(const char* event, int value);
};

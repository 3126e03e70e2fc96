#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/IHandler.h"

class BiaoQianQueryRes;
class YiGuiImg;
class YiGuiRes;
class YiGuiStyle;

// Answers about the user's wardrobe: the wardrobe page, the comparison tip, garment deletion and
// tags, decoration packages (kept in the user state), batch cut-out orders, garment pictures,
// wardrobe expansion and the garment uploads. Only the wardrobe page passes to its listener;
// every other record, text or list lives during the dispatch only.
class YiguiHandler : public IHandler {
public:
    // Event names and their data.
    static constexpr const char* kPkTip = "YIGUI_PK_TIP";                      // std::string*
    static constexpr const char* kLookMyYiguiResult = "LOOK_MY_YIGUI_RESULT";  // YiGuiRes*, kept
    static constexpr const char* kDelYifuSuccess = "DEL_YIFU_SUCCESS";  // std::string* (garment id)
    static constexpr const char* kBiaoQianQuerySuccess =
        "BIAO_QIAN_QUERY_SUCCESS";  // BiaoQianQueryRes*
    static constexpr const char* kSaveBiaoQianSuccess = "SAVE_BIAO_QIAN_SUCCESS";  // none
    static constexpr const char* kYifuStyleRes = "YIFU_STYLE_RES";                 // none
    // std::vector<std::string>*: order id, creation time, the request's sub-command.
    static constexpr const char* kPiliangKoutu = "PILIANG_KOUTU";
    static constexpr const char* kPiliangKoutuCancel = "PILIANG_KOUTU_CANCEL";  // none
    static constexpr const char* kYiguiApplySuccess = "YIGUI_APPLY_SUCCESS";    // none
    static constexpr const char* kYiguiData = "YIGUI_DATA";  // std::vector<std::string>*
    static constexpr const char* kExpandYiguiResult = "EXPAND_YIGUI_RESULT";  // ResponseResult*
    static constexpr const char* kUploadYifuRes = "UPLOAD_YIFU_RES";          // ResponseResult*
    static constexpr const char* kUploadKoutuRes = "UPLOAD_KOUTU_RES";        // ResponseResult*

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    struct Answer {
        const Json& root;
        int subCMD;
        const std::string& tag;
        const char* event;
    };
    enum class Test { kNone, kCode };
    struct Route {
        int mainCMD;
        const char* logFormat;
        Test test;
        void (*handle)(const Answer& answer);
        const char* event;
    };

    static const Route* routeFor(int mainCMD);

    static void onPkTip(const Answer& answer);
    static void onLookYigui(const Answer& answer);
    static void onDelYifu(const Answer& answer);
    static void onBiaoQian(const Answer& answer);
    static void onStylePackages(const Answer& answer);
    static void onPiliangKoutu(const Answer& answer);
    static void onYiguiData(const Answer& answer);
    static void onResult(const Answer& answer);
    static void onNoData(const Answer& answer);

    static void readItems(const Json& root, YiGuiRes& page);
    static std::unique_ptr<YiGuiImg> readItem(const Json& entry);
    static void readDecorations(const Json& root, YiGuiRes& page);
    static void readDecoration(const Json& config, YiGuiRes& page);
    static void readTags(const Json& info, BiaoQianQueryRes& tags);
    static void readPackage(const Json& entry);
    static void readPatterns(const Json& elements, YiGuiStyle& style);
    static void readConfig(const Json& entry);
    static void readAppliedPackage(const Json& root);
};

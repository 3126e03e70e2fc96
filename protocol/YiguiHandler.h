#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class ResponseResult;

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
    static constexpr EventKey<std::string> kPkTip{"YIGUI_PK_TIP"};
    static constexpr HandOverKey<YiGuiRes> kLookMyYiguiResult{"LOOK_MY_YIGUI_RESULT"};
    static constexpr EventKey<std::string> kDelYifuSuccess{"DEL_YIFU_SUCCESS"};  // garment id
    static constexpr EventKey<BiaoQianQueryRes> kBiaoQianQuerySuccess{"BIAO_QIAN_QUERY_SUCCESS"};
    static constexpr EventKey<void> kSaveBiaoQianSuccess{"SAVE_BIAO_QIAN_SUCCESS"};
    static constexpr EventKey<void> kYifuStyleRes{"YIFU_STYLE_RES"};
    // Order id, creation time, the request's sub-command.
    static constexpr EventKey<std::vector<std::string>> kPiliangKoutu{"PILIANG_KOUTU"};
    static constexpr EventKey<void> kPiliangKoutuCancel{"PILIANG_KOUTU_CANCEL"};
    static constexpr EventKey<void> kYiguiApplySuccess{"YIGUI_APPLY_SUCCESS"};
    static constexpr EventKey<std::vector<std::string>> kYiguiData{"YIGUI_DATA"};
    static constexpr EventKey<ResponseResult> kExpandYiguiResult{"EXPAND_YIGUI_RESULT"};
    static constexpr EventKey<ResponseResult> kUploadYifuRes{"UPLOAD_YIFU_RES"};
    static constexpr EventKey<ResponseResult> kUploadKoutuRes{"UPLOAD_KOUTU_RES"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    struct Answer {
        const Json& root;
        int subCMD;
        const std::string& tag;
    };
    enum class Test { kNone, kCode };
    struct Route {
        int mainCMD;
        const char* logFormat;
        Test test;
        void (*handle)(const Answer& answer);
    };

    static const Route* routeFor(int mainCMD);

    static void onPkTip(const Answer& answer);
    static void onLookYigui(const Answer& answer);
    static void onDelYifu(const Answer& answer);
    static void onBiaoQian(const Answer& answer);
    static void onStylePackages(const Answer& answer);
    static void onPiliangKoutu(const Answer& answer);
    static void onYiguiData(const Answer& answer);
    static void onResult(const Answer& answer, EventKey<ResponseResult> key);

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

/*
 * Routes the shop and application answers through one table. doRes finds the command's row, logs
 * the body, parses it and, where the row asks for it, stops at a refusal. Four commands then have
 * their own case in the switch, for the shop profile, its save, the bank list and the stylist
 * application; the others go through onResult, which dispatches code and message under the row's
 * key. Records are locals of the method that dispatches them, so a listener must copy what it
 * wants to keep.
 */
#include "protocol/ShopHandler.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <iterator>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerLog.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"
#include "protocol/ResponseResult.h"
#include "protocol/ShopInfoRes.h"

// How one command is handled. It is declared public in the class so that the table outside the
// class can name it.
struct ShopHandler::Row {
    int mainCMD;
    const char* logFormat;  // with the command and the body; null: the shop save logs its text
    const EventKey<ResponseResult>* result;  // null: the row's answer carries other data
    bool needsSuccess;                       // otherwise the listener is told whatever the code
};

namespace {

using Json = rapidjson::Value;
using Row = ShopHandler::Row;

// One row for each command taken; rowOf returns the first match, so a second row for a command
// would never be used. A row with a null result needs its own case in doRes, otherwise its answer
// is consumed without an event.
const Row kRows[] = {
    {Cmd::kCheckPayPasswordCode, "cmd_main_seng_zhifu_yangzhe:%d----->%s",
     &ShopHandler::kZhifuYanzhenRes, true},
    {Cmd::kSetPayPassword, "cmd_main_set_zhifu_pass:%d----->%s", &ShopHandler::kShopSheziPassRes,
     false},
    {Cmd::kCelebrityApplication, "cmd_main_shenqing_mingren:%d----->%s",
     &ShopHandler::kMingRenShenqingRes, false},
    {Cmd::kCertification, "cmd_main_upload_renzhen:%d-->%s", &ShopHandler::kSubmitRenzhenResult,
     false},
    {Cmd::kShopProfile, "cmd_main_query_dianpu_info:%d--->%s", nullptr, false},
    {Cmd::kSaveShopProfile, nullptr, nullptr, true},
    {Cmd::kBankCard, "cmd_main_set_bank_card:%d----->%s", &ShopHandler::kShopSumitBankRes, false},
    {Cmd::kBanks, "cmd_main_query_bank_list:%d----->%s", nullptr, true},
    {Cmd::kSaveBank, "cmd_main_save_bank_info:%d----->%s", &ShopHandler::kShopSaveBankInfoRes,
     false},
    {Cmd::kOpenShop, "cmd_main_open_shop_last:%d----->%s", &ShopHandler::kShopLastSumitRes, false},
    {Cmd::kStylistApplication, "cmd_main_wo_yao_zuo_daren:%d----->%s", nullptr, true},
    {Cmd::kUploadCardFront, "cmd_main_upload_shop_card1:%d----->%s",
     &ShopHandler::kUploadShopCard1Res, true},
    {Cmd::kUploadCardBack, "cmd_main_upload_shop_card2:%d----->%s",
     &ShopHandler::kUploadShopCard2Res, true},
};

EventCenter& events() { return *EventCenter::getInstance(); }

}  // namespace

// Null means the command is not in the table. The pointer refers to a static row and stays valid.
const ShopHandler::Row* ShopHandler::rowOf(int mainCMD) {
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [mainCMD](const Row& r) { return r.mainCMD == mainCMD; });
    return row == std::end(kRows) ? nullptr : row;
}

int ShopHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    const Row* row = rowOf(mainCMD);
    if (!row) return 0;
    const std::string text = toString(body);
    // Logged before parsing, so a body that fails to parse can still be seen in the log.
    if (row->logFormat) AnswerLog::write(row->logFormat, mainCMD, text);
    rapidjson::Document doc;
    // The readers below look up members, which RapidJSON allows on objects alone, so a valid array
    // or number is turned away here too.
    if (!dataToDoc(text, doc) || !doc.IsObject()) {
        // The stylist application is the one command that tells the user about an unreadable
        // answer; the others end here without an event.
        if (mainCMD == Cmd::kStylistApplication) {
            TipsManager::getInstance()->showMessageBox(kShenqingFailText, kShenqingFailSeconds);
        }
        return 1;
    }
    // The message exists only after parsing, so the shop save logs here instead of above.
    if (!row->logFormat) {
        tv::Log::info("cmd_main_save_dianpu_info:%s", ResponseJson::responseMsg(doc).c_str());
    }
    // Rows without this flag let a refusal through, and the listener reads the code in the record.
    if (row->needsSuccess && !AnswerReader::succeeded(doc)) return 1;
    switch (mainCMD) {
        case Cmd::kShopProfile:
            onShopInfo(doc);
            break;
        case Cmd::kSaveShopProfile:
            events().dispatch(kDarenShopSetSuccess);
            break;
        case Cmd::kBanks:
            onBankList(doc);
            break;
        case Cmd::kStylistApplication:
            events().dispatch(kShenqingDarenSuccess);
            break;
        // The key comes from the row, so a new command that reports just code and message needs a
        // row and no case.
        default:
            if (row->result) onResult(*row->result, doc);
            break;
    }
    return 1;
}

void ShopHandler::onResult(EventKey<ResponseResult> key, const Json& root) {
    const ResponseResult result(ResponseJson::responseCode(root), ResponseJson::responseMsg(root));
    events().dispatch(key, result);
}

// A missing list sends no event, while an empty one dispatches an empty list.
void ShopHandler::onBankList(const Json& root) {
    const Json* banks = ResponseJson::array(root, "bankList");
    if (!banks) return;
    BankList names;
    for (const Json& entry : banks->GetArray()) {
        // Entries that are not strings are skipped. Passing the length keeps a text whole even if
        // it contains a null character.
        if (entry.IsString()) names.emplace_back(entry.GetString(), entry.GetStringLength());
    }
    events().dispatch(kShopBankListSuccess, names);
}

// Runs for refusals as well, since the profile's row does not need success; listeners have to
// check the code before using the rest.
void ShopHandler::onShopInfo(const Json& root) {
    ShopInfoRes shop;
    shop.code = ResponseJson::responseCode(root);
    shop.message = ResponseJson::responseMsg(root);
    const Json* talents = ResponseJson::array(root, "talentManage");
    // The shop is the first entry of the array and later ones are ignored. Without it the shop
    // members keep their defaults, but the styles are still read.
    if (talents && !talents->Empty() && (*talents)[0].IsObject()) readTalent((*talents)[0], shop);
    if (const Json* styles = ResponseJson::array(root, "allmajorStyle")) {
        for (const Json& entry : styles->GetArray()) {
            // Both lists grow together, so an entry lacking a member adds 0 or an empty text
            // instead of shifting the indexes.
            shop.styleIds.push_back(getJson(entry, "id", 0));
            shop.styleNames.push_back(getJson(entry, "attribute", ""));
        }
    }
    events().dispatch(kShopInfoResult, shop);
}

void ShopHandler::readTalent(const Json& talent, ShopInfoRes& shop) {
    shop.readShopBase(talent);
    shop.buyCount = getJson(talent, "buyCount", 0);
    shop.commtnCount = getJson(talent, "commtnCount", 0);
    shop.slogan = getJson(talent, "slogan", "");
    shop.nick_name = getJson(talent, "nick_name", "");
    shop.audit_time = getJson(talent, "audit_time", "");
    shop.score = getJson(talent, "score", 0);
    shop.sex = getJson(talent, "sex", 0);
    shop.majorStyle = majorStyleOf(talent);
}

// Accepts both forms of the member: a text is returned unchanged, and a list with ids 3 and 7
// gives "3,7". An absent member or another type gives an empty text.
std::string ShopHandler::majorStyleOf(const Json& talent) {
    // FindMember requires an object, and this method is public, so the check can't be left to the
    // caller.
    if (!talent.IsObject()) return "";
    const auto style = talent.FindMember("majorStyle");
    if (style == talent.MemberEnd()) return "";
    if (style->value.IsString()) {
        return std::string(style->value.GetString(), style->value.GetStringLength());
    }
    if (!style->value.IsArray()) return "";
    std::string ids;
    for (const Json& entry : style->value.GetArray()) {
        // An id adds at least one digit, so the text is empty just before the first entry and no
        // comma leads.
        if (!ids.empty()) ids += ",";
        ids += std::to_string(getJson(entry, "id", 0));
    }
    return ids;
}

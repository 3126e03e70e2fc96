#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class ResponseResult;
class ShopInfoRes;

// Answers of the stylist application and the shop settings: certification, the ID photos, the
// pay-password code and password, bank cards, the last step of opening a shop, the shop profile
// and its save, and the applications to become a stylist or a celebrity. Every record it
// announces lives only during the dispatch.
class ShopHandler : public IHandler {
public:
    using BankList = std::vector<std::string>;

    // ResponseResult* unless said otherwise.
    static constexpr EventKey<ResponseResult> kZhifuYanzhenRes{"SEND_SHOP_ZHIFU_YANGZEN_RES"};
    static constexpr EventKey<ResponseResult> kShopSheziPassRes{"SHOP_SHEZI_PASS_RES"};
    static constexpr EventKey<ResponseResult> kMingRenShenqingRes{"MING_REN_SHENQING_RES"};
    static constexpr EventKey<ResponseResult> kSubmitRenzhenResult{"SUBMIT_RENZHEN_RESUTL"};
    static constexpr EventKey<ShopInfoRes> kShopInfoResult{"SHOP_INFO_RESULT"};
    static constexpr EventKey<void> kDarenShopSetSuccess{"DAREN_SHOP_SET_SUCCESS"};
    static constexpr EventKey<ResponseResult> kShopSumitBankRes{"SHOP_SUMIT_BANK_RES"};
    static constexpr EventKey<BankList> kShopBankListSuccess{"SHOP_GET_BANK_LIST_SUCCESS"};
    static constexpr EventKey<ResponseResult> kShopSaveBankInfoRes{"SHOP_SAVE_BANK_INFO_RES"};
    static constexpr EventKey<ResponseResult> kShopLastSumitRes{"SHOP_LAST_SUMIT_RES"};
    static constexpr EventKey<void> kShenqingDarenSuccess{"SHENQING_DAREN_SUCCESS"};
    static constexpr EventKey<ResponseResult> kUploadShopCard1Res{"UPLOAD_SHOP_CARD1_RES"};
    static constexpr EventKey<ResponseResult> kUploadShopCard2Res{"UPLOAD_SHOP_CARD2_RES"};

    static constexpr const char* kShenqingFailText = "提交申请失败";
    static constexpr float kShenqingFailSeconds = 1.0f;

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // The shop's styles as one text: as sent, or the ids of a list joined by ",".
    static std::string majorStyleOf(const rapidjson::Value& talent);

    struct Row;

private:
    using Json = rapidjson::Value;

    static const Row* rowOf(int mainCMD);
    static void onResult(EventKey<ResponseResult> key, const Json& root);
    static void onShopInfo(const Json& root);
    static void onBankList(const Json& root);
    static void readTalent(const Json& talent, ShopInfoRes& shop);
};

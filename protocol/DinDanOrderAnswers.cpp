/*
 * Turns three requester-side answers into events: the requirement form, the preview of a stylist's
 * table and the finished order. Each handler logs the text, checks the result code, fills a model
 * through the small readers above it and dispatches it. The form and the preview are locals that
 * end with the handler, while the order is moved to the listener. Missing parts of the form or the
 * order leave their fields at initial values and do not stop the event, but a preview without
 * entries is not sent.
 */
#include "protocol/DinDanOrderAnswers.h"

#include <rapidjson/document.h>

#include <memory>
#include <string>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/ChuanDaMingRenInfo.h"
#include "protocol/DapeiTablePreview.h"
#include "protocol/QueryDingdanNeiRong.h"
#include "protocol/ResponseJson.h"

namespace {

using Json = rapidjson::Value;

EventCenter& events() { return *EventCenter::getInstance(); }

// Returns a pointer into the form, so it is valid only while the form lives. An unknown type gives
// null, and readOptions then skips that entry.
QueryDingdanNeiRong::Options* optionsOfType(QueryDingdanNeiRong& form, const std::string& type) {
    if (type == "tianqi") return &form.weathers;
    if (type == "jijie") return &form.seasons;
    if (type == "changhe") return &form.occasions;
    if (type == "fengge") return &form.styles;
    if (type == "shenfen") return &form.identities;
    return nullptr;
}

void readRequester(const Json& root, QueryDingdanNeiRong& form) {
    const Json* users = ResponseJson::array(root, "userInfo");
    if (!users || users->Empty()) return;
    // Only the first user counts; with an empty or missing list userName stays as it was.
    form.userName = AnswerMembers::eitherText((*users)[0], "name", "nickName");
}

void readGarmentChoices(const Json& root, QueryDingdanNeiRong& form) {
    ResponseJson::forEachObject(
        ResponseJson::array(root, "showOrPriorList"), [&](const Json& entry) {
            const std::string type = getJson(entry, "type", "");
            const std::string id = std::to_string(getJson(entry, "apparelId", 0));
            const std::string image = getJson(entry, "imageUrl", "");
            if (type == "hide") {
                // The ids and images of hidden garments are pushed together, so the same index in
                // both lists means the same garment. Keep the two pushes paired.
                form.hideIds.push_back(id);
                form.hideImages.push_back(image);
            } else if (type == "prior") {
                // There is one preferred garment, so a later "prior" entry replaces an earlier
                // one. Entries hide 5, prior 7, prior 9 give hideIds {"5"} and priorId "9".
                form.priorId = id;
                form.priorImage = image;
            }
        });
}

void readOptions(const Json& root, QueryDingdanNeiRong& form) {
    ResponseJson::forEachObject(ResponseJson::array(root, "attrubuteList"), [&](const Json& entry) {
        QueryDingdanNeiRong::Options* options = optionsOfType(form, getJson(entry, "type", ""));
        if (!options) return;
        options->push_back(std::make_unique<BiaoQianComValue>(
            getJson(entry, "id", 0), getJson(entry, "attribute", ""), std::string()));
    });
}

std::unique_ptr<UserBaseInfo> flowerGiver(const Json& entry) {
    auto giver = std::make_unique<UserBaseInfo>();
    giver->id = getJson(entry, "id", 0);
    giver->bStarIcon = getJson(entry, "bStarIcon", 3);
    giver->photo = getJson(entry, "photo", "");
    giver->name = AnswerMembers::eitherText(entry, "name", "nick_name");
    return giver;
}

void readOrderDetail(const Json& detail, ChuanDaMingRenInfo& info) {
    info.collocationImageUrl = getJson(detail, "collocationImageUrl", "");
    info.sign_image_id = getJson(detail, "sign_image_id", "");
    info.message = getJson(detail, "message", "");
    info.userPhoto = getJson(detail, "userPhoto", "");
    info.userNickName = getJson(detail, "userNickName", "");
    info.photo = getJson(detail, "photo", "");
    info.nick_name = AnswerMembers::eitherText(detail, "nick_name", "name");
    info.buyCount = getJson(detail, "buyCount", 0);
    info.fansCount = getJson(detail, "fansCount", 0);
    info.followers = getJson(detail, "followers", 0);
    info.applyer = getJson(detail, "applyer", 0);
    info.approver = getJson(detail, "approver", 0);
    info.bStarIcon = getJson(detail, "bStarIcon", 3);
    info.orderId = getJson(detail, "orderId", "");
    info.isGuanZhu = getJson(detail, "isGuanZhu", 0);
}

}  // namespace

void DinDanOrderAnswers::onDingdanYaoqiu(const Answer& answer) {
    tv::Log::info("cmd_main_query_dingdan_yaoqin:%d----->%s", answer.mainCMD, answer.text.c_str());
    const Json& root = *answer.root;
    if (!AnswerReader::succeeded(root, 1)) return;
    QueryDingdanNeiRong form;
    readRequester(root, form);
    readGarmentChoices(root, form);
    readOptions(root, form);
    events().dispatch(DinDanHandler::kDingdaQueryNeirongRes, form);
}

void DinDanOrderAnswers::onDapeiTablePreview(const Answer& answer) {
    tv::Log::info("cmd_main_get_dapei_table:%d-->%s", answer.mainCMD, answer.text.c_str());
    const Json& root = *answer.root;
    if (!AnswerReader::succeeded(root, 0)) return;
    const Json* entries = ResponseJson::array(root, "starBaseInfoAndShopConfigList");
    // Guards the access to the first entry below, since RapidJSON does not allow indexing an empty
    // array.
    if (!entries || entries->Empty()) return;
    const Json& first = (*entries)[0];
    DapeiTablePreview preview;
    preview.name = getJson(first, "name", "");
    // The price is fetched with an int fallback and only then cast to the float the preview
    // stores.
    preview.price = static_cast<float>(getJson(first, "price", 0));
    preview.photo = getJson(first, "photo", "");
    events().dispatch(DinDanHandler::kYulanDapeiTable, preview);
}

// Unlike its neighbours it does not call AnswerReader::succeeded: it stores code and message in
// the model itself and tests the code there. On failure the message is shown, the model is
// destroyed on return and no event is sent, so a listener only receives orders whose code is 1.
void DinDanOrderAnswers::onOrderInfo(const Answer& answer) {
    tv::Log::info("cmd_main_order_info:%d------->%s", answer.mainCMD, answer.text.c_str());
    const Json& root = *answer.root;
    auto info = std::make_unique<ChuanDaMingRenInfo>();
    info->code = ResponseJson::responseCode(root);
    info->responseMsg = ResponseJson::responseMsg(root);
    if (info->code != 1) {
        TipsManager::getInstance()->showFail(info->responseMsg);
        return;
    }
    if (const Json* flowers = ResponseJson::array(root, "orderFlowers")) {
        // The givers keep the order in which the answer lists them.
        for (const Json& entry : flowers->GetArray()) info->flowers.push_back(flowerGiver(entry));
    }
    // The detail is optional: without it the event still goes out, carrying the code, the message
    // and the flower givers.
    if (const Json* detail = ResponseJson::object(root, "orderDetail"))
        readOrderDetail(*detail, *info);
    // The listener becomes the owner here, and info is empty afterwards.
    events().dispatch(DinDanHandler::kChuanDaMingRen, std::move(info));
}

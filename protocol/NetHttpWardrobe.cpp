// The wardrobe, clothes and virtual model requests of NetHttp.
#include "platform/engine/Log.h"
#include "protocol/JsonObject.h"
#include "protocol/NetHttp.h"
#include "protocol/ReMoPartData.h"

namespace {

constexpr int kModelType = 1;
constexpr int kTypeVersion = 1;

}  // namespace

void NetHttp::queryPkTip(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), 138);
}

void NetHttp::lookMyYigui(int userId, int type) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("type", type);
    sendText(json.getFormatStr(), 139);
}

void NetHttp::delYifu(int userId, const std::string& apparelId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("apparelId", apparelId);
    sendText(json.getFormatStr(), 143, apparelId);
}

void NetHttp::queryYiFuBiao(int userId, int trappId, int type) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("trappId", trappId);
    json.putInt("type", type);
    sendText(json.getFormatStr(), 144);
}

void NetHttp::saveBiaoQian(int userId, int apparelId, int type, int style, int pattern,
                           const std::string& season, int loveDegree,
                           const std::string& priceInterval) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("apparelId", apparelId);
    json.putInt("type", type);
    json.putInt("style", style);
    json.putString("season", season);
    json.putInt("loveDegree", loveDegree);
    json.putString("priceInterval", priceInterval);
    json.putInt("pattern", pattern);
    sendText(json.getFormatStr(), 145);
}

void NetHttp::piliangkoutu(int userId, int personsId, const std::string& apparelId, int subCMD) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("personsId", personsId);
    json.putString("apparelId", apparelId);
    send(json.getFormatStr().c_str(), 157, subCMD, "");
}

void NetHttp::cancelPiliangkoutou(int userId, const std::string& id) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("id", id);
    sendText(json.getFormatStr(), 158);
}

void NetHttp::queryClothInfo(int apparelId) {
    JsonObject json;
    json.putInt("apparelId", apparelId);
    sendText(json.getFormatStr(), 165);
}

void NetHttp::applyYiguiStyle(int userId, int packId, int style, int pattern) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("style", style);
    json.putInt("pattern", pattern);
    json.putInt("packId", packId);
    sendText(json.getFormatStr(), 167);
}

void NetHttp::queryYigui(int userId, int typeId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("typeId", typeId);
    sendText(json.getFormatStr(), 224);
}

void NetHttp::expandYigui(int userId, int expansionId) {
    JsonObject json;
    json.putInt("userId", userId);
    // The server's key ends with a blank.
    json.putInt("wardrobeExpansionId ", expansionId);
    sendText(json.getFormatStr(), 226);
}

// The decoration packages, with the given one's styles and patterns (0: the first package).
void NetHttp::queryZhuangxiuInfo(int userId, int packageId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("packageId", packageId);
    sendText(json.getFormatStr(), 146);
}

void NetHttp::queryRenmoInit(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("modelType", kModelType);
    json.putInt("typeVersion", kTypeVersion);
    sendText(json.getFormatStr(), 135);
}

void NetHttp::saveRenmo(const ReMoPartData* part) {
    if (!part) {
        tv::Log::warning("saveRenmo: no model part to save");
        return;
    }
    JsonObject json;
    json.putInt("userId", loggedInUser());
    json.putInt("typeVersion", kTypeVersion);
    json.putInt("id", part->id);
    json.putString("imageUrl", part->value);
    json.putInt("point", part->point);
    json.putInt("zIndex", 0);
    json.putInt("height", 0);
    json.putInt("rotationAngle", truncated(part->rotationAngle));
    json.putInt("zoom", truncated(part->zoom));
    json.putInt("width", 0);
    json.putInt("left", truncated(part->left));
    json.putInt("top", truncated(part->top));
    json.putString("orderid", "");
    json.putInt("modelType", kModelType);
    json.putInt("sex", part->modelSex);
    sendText(json.getFormatStr(), 136);
}

void NetHttp::saveRemoBody(const std::string& json) { sendText(json, 166); }

void NetHttp::registerRemo(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), 137);
}

void NetHttp::GetUserShiyijiancloth(int type, int pageNo, int pageSize) {
    JsonObject json;
    json.putInt("type", type);
    json.putInt("pageNo", pageNo);
    json.putInt("pageSize", pageSize);
    json.putInt("userId", loggedInUser());
    sendText(json.getFormatStr(), 154);
}

void NetHttp::queryBodyShow(const std::string& orderId) {
    JsonObject json;
    json.putString("orderId", orderId);
    sendText(json.getFormatStr(), 155);
}

void NetHttp::queryHeadShow(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), 169);
}

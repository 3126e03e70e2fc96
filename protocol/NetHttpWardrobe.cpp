// The wardrobe, clothes and virtual model requests of NetHttp.
#include <string>

#include "platform/engine/Log.h"
#include "protocol/Cmd.h"
#include "protocol/JsonObject.h"
#include "protocol/NetHttp.h"
#include "protocol/ReMoPartData.h"

namespace {

// queryRenmoInit and saveRenmo both send these, so a model is loaded and saved as the same type
// and version; changing a value affects both.
constexpr int kModelType = 1;
constexpr int kTypeVersion = 1;

}  // namespace

void NetHttp::queryPkTip(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), Cmd::kWardrobeTip);
}

void NetHttp::lookMyYigui(int userId, int type) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("type", type);
    // The owner comes back with the answer.
    sendText(json.getFormatStr(), Cmd::kWardrobe, std::to_string(userId));
}

// apparelId is text here and an integer in queryClothInfo and saveBiaoQian.
void NetHttp::delYifu(int userId, const std::string& apparelId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("apparelId", apparelId);
    // The id is repeated as the tag, so the handler of the answer can tell which garment was
    // deleted.
    sendText(json.getFormatStr(), Cmd::kDeleteGarment, apparelId);
}

void NetHttp::queryYiFuBiao(int userId, int trappId, int type) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("trappId", trappId);
    json.putInt("type", type);
    sendText(json.getFormatStr(), Cmd::kGarmentTags);
}

// All tags are sent together, so the caller must fill in those that did not change as well. type,
// style and pattern are neighbouring integers, easy to swap unnoticed.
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
    sendText(json.getFormatStr(), Cmd::kSaveTags);
}

// Calls send instead of sendText because the caller picks the sub-command. It is not in the body
// and the tag stays empty, so it is the one value that tells two batches apart when their answers
// arrive.
void NetHttp::piliangkoutu(int userId, int personsId, const std::string& apparelId, int subCMD) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("personsId", personsId);
    json.putString("apparelId", apparelId);
    send(json.getFormatStr().c_str(), Cmd::kBatchCutout, subCMD, "");
}

void NetHttp::cancelPiliangkoutou(int userId, const std::string& id) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("id", id);
    sendText(json.getFormatStr(), Cmd::kCancelBatchCutout);
}

void NetHttp::queryClothInfo(int apparelId) {
    JsonObject json;
    json.putInt("apparelId", apparelId);
    sendText(json.getFormatStr(), Cmd::kGarmentInfo);
}

// The parameters run packId, style, pattern, but the body puts packId last; the keys, not the
// order, carry the meaning.
void NetHttp::applyYiguiStyle(int userId, int packId, int style, int pattern) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("style", style);
    json.putInt("pattern", pattern);
    json.putInt("packId", packId);
    sendText(json.getFormatStr(), Cmd::kApplyDecoration);
}

void NetHttp::queryYigui(int userId, int typeId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("typeId", typeId);
    sendText(json.getFormatStr(), Cmd::kGarmentPictures);
}

void NetHttp::expandYigui(int userId, int expansionId) {
    JsonObject json;
    json.putInt("userId", userId);
    // The server's key ends with a blank.
    json.putInt("wardrobeExpansionId ", expansionId);
    sendText(json.getFormatStr(), Cmd::kExpandWardrobe);
}

// The decoration packages, with the given one's styles and patterns (0: the first package).
void NetHttp::queryZhuangxiuInfo(int userId, int packageId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("packageId", packageId);
    sendText(json.getFormatStr(), 146);
}

// Asks for the model of the given user, whereas saveRenmo always saves for the logged-in one.
void NetHttp::queryRenmoInit(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("modelType", kModelType);
    json.putInt("typeVersion", kTypeVersion);
    sendText(json.getFormatStr(), Cmd::kModel);
}

// Sends one part of the model per call. The part is read during the call and remains the caller's.
void NetHttp::saveRenmo(const ReMoPartData* part) {
    // Guards the reads of part below; a null part gives a log line and no request.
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
    // The layer, height and width are sent as a fixed 0, whatever the part holds.
    json.putInt("zIndex", 0);
    json.putInt("height", 0);
    // Angle, zoom and position go out as integers, so fractions are lost: a zoom of 1.5 cannot be
    // restored from what was saved.
    json.putInt("rotationAngle", truncated(part->rotationAngle));
    json.putInt("zoom", truncated(part->zoom));
    json.putInt("width", 0);
    json.putInt("left", truncated(part->left));
    json.putInt("top", truncated(part->top));
    json.putString("orderid", "");
    json.putInt("modelType", kModelType);
    // The value comes from the part itself, not from the logged-in user's data.
    json.putInt("sex", part->modelSex);
    sendText(json.getFormatStr(), Cmd::kSaveModel);
}

// The caller builds the whole JSON, which goes out as it is: nothing is added, so a user id or
// type version has to be in it already.
void NetHttp::saveRemoBody(const std::string& json) { sendText(json, Cmd::kSaveModelBody); }

void NetHttp::registerRemo(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), Cmd::kRegisterModel);
}

// The user comes from the session, so the caller gives just the type and the page.
void NetHttp::GetUserShiyijiancloth(int type, int pageNo, int pageSize) {
    JsonObject json;
    json.putInt("type", type);
    json.putInt("pageNo", pageNo);
    json.putInt("pageSize", pageSize);
    json.putInt("userId", loggedInUser());
    sendText(json.getFormatStr(), Cmd::kFittingTemplates);
}

// Looks up by order id, without a user; queryHeadShow does the reverse.
void NetHttp::queryBodyShow(const std::string& orderId) {
    JsonObject json;
    json.putString("orderId", orderId);
    sendText(json.getFormatStr(), Cmd::kBodyShow);
}

void NetHttp::queryHeadShow(int userId) {
    JsonObject json;
    json.putInt("userId", userId);
    sendText(json.getFormatStr(), Cmd::kHeadShow);
}

// The picture uploads of NetHttp: one JSON part and one file part to a path word below the
// result endpoint.
#include <string>

#include "app/ApiDelegate.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "protocol/Cmd.h"
#include "protocol/CommitCloth.h"
#include "protocol/JsonObject.h"
#include "protocol/NetHttp.h"
#include "protocol/ProtocolConfig.h"

namespace {

constexpr const char* kJsonPart = "json";
constexpr const char* kHeadType = "head";

// Several words serve two uploads each: kTrappingsWord, kHeadWord and kShowWord. The answers are
// then told apart by main command, not by URL. kTrappingsWord and kClipWord differ only by the
// ".do" ending, so mind which one is used.
constexpr const char* kTrappingsWord = "userUploadTrappings";
constexpr const char* kClipWord = "userUploadTrappings.do";
constexpr const char* kHeadWord = "userUploadHeadSculpture";
constexpr const char* kShareWord = "userShareUploadImage";
constexpr const char* kShowWord = "userUploadShow";
constexpr const char* kStarShowWord = "starUploadShow";
constexpr const char* kShopCardWord = "applyTalentUploadPhoto.do";

// The typeId values that shopCardCommand recognises; the callers of uploadShopCard must pass the
// same numbers.
constexpr int kFrontCardType = 1;
constexpr int kBackCardType = 3;

}  // namespace

// Common end of the uploads here: reads the picture into memory, builds the URL and hands both
// parts to queryHaveImage. It returns nothing, so callers cannot learn from it whether the picture
// was read.
void NetHttp::upload(const char* pathWord, const std::string& json, int mainCMD,
                     const std::string& picturePath) {
    std::string bytes;
    // An empty path means no picture and skips the read without a warning. A failed read is
    // logged, and the request still goes out with its JSON.
    if (!picturePath.empty() && !tv::FileUtils::getInstance()->readFile(picturePath, bytes)) {
        tv::Log::warning("upload %d: cannot read %s, sending no picture", mainCMD,
                         picturePath.c_str());
    }
    // Joined without a separator, so SERVER_FACE has to end where the path word can follow.
    const std::string url = SERVER_FACE + pathWord;
    // Every picture goes out under one file name and type, whatever its real format.
    queryHaveImage(url.c_str(), kJsonPart, json, mainCMD,
                   reinterpret_cast<const unsigned char*>(bytes.data()),
                   static_cast<long>(bytes.size()), kFilePng);
}

void NetHttp::uploadYifu(int userId, int typeId, const std::string& path) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("typeId", typeId);
    upload(kTrappingsWord, json.getFormatStr(), Cmd::kUploadGarment, path);
}

// Goes to the same path word as uploadYifu; apparelId in the body and the main command set it
// apart.
void NetHttp::uploadKouTuYiFu(int userId, int apparelId, int typeId, const std::string& path) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("typeId", typeId);
    json.putInt("apparelId", apparelId);
    upload(kTrappingsWord, json.getFormatStr(), Cmd::kUploadCutout, path);
}

// The description goes into the JSON part, with the capitalised keys matching the field names;
// cloth.path is not in it and only names the file to read.
void NetHttp::queryMyClip(const CommitCloth& cloth) {
    // Comes first so that no picture is read when the request would not be sent.
    if (!isLoggedIn()) return;
    JsonObject json;
    json.putInt("ClothStyle", cloth.ClothStyle);
    json.putInt("FabricsType", cloth.FabricsType);
    json.putInt("ColorType", cloth.ColorType);
    json.putInt("FitType", cloth.FitType);
    json.putString("Content", cloth.Content);
    json.putInt("userId", loggedInUser());
    upload(kClipWord, json.getFormatStr(), Cmd::kCommitClip, cloth.path);
}

void NetHttp::SaveUserHeadimg(const std::string& path, int userId, const std::string& type) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("type", type);
    upload(kHeadWord, json.getFormatStr(), Cmd::kUploadHead, path);
    // The host shows the new head at once, before the server has answered.
    if (type == kHeadType) ApiDelegate::getInstance()->doUpdateHead(path);
}

void NetHttp::uploadShareImg(int userId, const std::string& path) {
    JsonObject json;
    json.putInt("userId", userId);
    upload(kShareWord, json.getFormatStr(), Cmd::kUploadShare, path);
}

void NetHttp::createchuandariji(int userId, const std::string& imagePath,
                                const std::string& commentContent, const std::string& appId) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putString("appId", appId);
    json.putString("commentContent", commentContent);
    upload(kShowWord, json.getFormatStr(), Cmd::kUploadDiary, imagePath);
}

void NetHttp::queryMingrenManagerImage(const std::string& path, int place) {
    JsonObject json;
    json.putInt("userId", loggedInUser());
    json.putInt("place", place);
    upload(kStarShowWord, json.getFormatStr(), Cmd::kUploadCelebrityShow, path);
}

// Same path word as SaveUserHeadimg, but under its own command, for the logged-in user, and
// without notifying the host.
void NetHttp::queryMingrenManagerHead(const std::string& path, const std::string& type) {
    JsonObject json;
    json.putInt("userId", loggedInUser());
    json.putString("type", type);
    upload(kHeadWord, json.getFormatStr(), Cmd::kUploadCelebrityHead, path);
}

// Shares the path word with createchuandariji. The body names an order instead of a user, and the
// score keeps its fraction.
void NetHttp::queryUpdataImageForRenzheng(const std::string& orderId, const std::string& imagePath,
                                          float score, const std::string& commentContent) {
    JsonObject json;
    json.putString("orderId", orderId);
    json.putFloat("score", score);
    json.putString("commentContent", commentContent);
    upload(kShowWord, json.getFormatStr(), Cmd::kUploadCertification, imagePath);
}

// Type 1 gives the front command and type 3 the back one; everything else, 2 included, gives
// kUnknownCardUpload.
int NetHttp::shopCardCommand(int typeId) {
    if (typeId == kFrontCardType) return Cmd::kUploadCardFront;
    if (typeId == kBackCardType) return Cmd::kUploadCardBack;
    return Cmd::kUnknownCardUpload;
}

// The typeId goes out unchanged even when it is not a known one, so a 2 is still uploaded, under
// kUnknownCardUpload.
void NetHttp::uploadShopCard(int userId, int typeId, const std::string& path) {
    JsonObject json;
    json.putInt("userId", userId);
    json.putInt("typeId", typeId);
    upload(kShopCardWord, json.getFormatStr(), shopCardCommand(typeId), path);
}

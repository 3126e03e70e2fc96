/*
 * Answers the celebrity's profile requests: reading the profile, saving its settings and storing
 * the head and show pictures. Each road checks its input first and refuses with a message, so a
 * refused request leaves the profile as it was. Accepted pictures go to the upload store, and the
 * profile keeps only their placeholder address, which the profile road fills in with the call's
 * base URL. The changing roads answer with their fixture unchanged.
 */
#include "tools/demo-server/CelebrityRoads.h"

#include "tools/demo-server/AnswerBuilder.h"
#include "tools/demo-server/BusinessRequest.h"
#include "tools/demo-server/BusinessState.h"
#include "tools/demo-server/FixtureStore.h"
#include "tools/demo-server/TextChecks.h"

namespace tv::demo {
namespace {

constexpr int kMaxHours = 24;
constexpr size_t kMaxSlogan = 30;
constexpr const char* kCroppedHead = "head";
constexpr const char* kPreviewHead = "preview";

using Request = BusinessRequest;

// The uploaded picture kept with the uploads, as an address for the profile; "" when none came.
std::string keepPicture(const RoadCall& call, int userId) {
    const std::string* bytes = Request::uploadedPicture(call);
    // No file and a file that is not a picture give the same empty result, so callers need just
    // one check.
    if (!bytes) return "";
    return BusinessState::pictureAddress(
        call.state.uploads().keep("celebrity-" + std::to_string(userId), *bytes));
}

}  // namespace

Answer CelebrityRoads::profile(const RoadCall& call) {
    const auto userId = Request::id(call, "userId");
    if (!userId) return call.refuse("\"userId\" is not a user id");
    const auto celebrity = call.state.business().celebrities().celebrity(*userId);
    if (!celebrity) return call.refuse("你还不是名人");
    AnswerBuilder answer;
    answer.add("responseCode", 1)
        .add("responseMsg", "成功")
        .add("name", celebrity->name)
        .add("fansCount", celebrity->fansCount)
        .add("orderCount", celebrity->orderCount)
        .add("photo", FixtureStore::withBase(celebrity->photo, call.baseUrl))
        .add("slogan", celebrity->slogan)
        .add("reply_longer", celebrity->replyHours)
        .add("operation_longer", celebrity->operationHours)
        .add("price", celebrity->price)
        .beginArray("shows");
    for (int place = 0; place < CelebrityBook::kShowPlaces; ++place) {
        const std::string& address = celebrity->shows[static_cast<size_t>(place)];
        // Empty places are left out, and each picture carries its place number so that the gaps
        // can be restored: pictures in 0 and 3 give two objects with "place" 0 and 3.
        if (address.empty()) continue;
        answer.beginObject()
            .add("image_url", FixtureStore::withBase(address, call.baseUrl))
            .add("place", place)
            .endObject();
    }
    answer.endArray();
    return Answer::json(answer.text());
}

Answer CelebrityRoads::saveProfile(const RoadCall& call) {
    const auto userId = Request::id(call, "userId");
    if (!userId) return call.refuse("\"userId\" is not a user id");
    const auto reply = Request::number(call, "ansTime", 0, kMaxHours);
    const auto operation = Request::number(call, "doTime", 0, kMaxHours);
    // The id check fits the price too: it accepts 1 and up within int, so 0 or a missing price is
    // refused.
    const auto price = Request::id(call, "price");
    const std::string slogan = call.request.member("slogan");
    if (!reply || !operation) return call.refuse("回复时间和操作时间须为0到24小时");
    if (!price) return call.refuse("穿搭价格必须为大于0的值");
    // Counts characters, not bytes, since a Chinese character takes several bytes in UTF-8.
    if (TextChecks::characters(slogan) > kMaxSlogan) return call.refuse("麦克风最多30个字");
    // The book itself tells whether the user is a celebrity, so the check and the change happen
    // under one lock.
    if (!call.state.business().celebrities().save(*userId, *reply, *operation, *price, slogan))
        return call.refuse("你还不是名人");
    return Answer::json(call.fixture);
}

Answer CelebrityRoads::headPicture(const RoadCall& call) {
    const auto userId = Request::id(call, "userId");
    // Tested before the upload is kept, so a picture from someone without a profile is not stored.
    // The || also guards the dereference of an empty userId.
    if (!userId || !call.state.business().celebrities().celebrity(*userId))
        return call.refuse("你还不是名人");
    const std::string type = call.request.member("type");
    if (type != kCroppedHead && type != kPreviewHead) return call.refuse("头像类型不正确");
    // A preview must carry a valid picture, but it is neither stored nor set as the photo; only
    // the cropped head goes on.
    if (type == kPreviewHead) {
        if (!Request::uploadedPicture(call)) return call.refuse("请选择头像");
        return Answer::json(call.fixture);
    }
    const std::string address = keepPicture(call, *userId);
    if (address.empty()) return call.refuse("请选择头像");
    // The result can be ignored: the profile was found above, and the book has no way to remove
    // one.
    call.state.business().celebrities().setPhoto(*userId, address);
    return Answer::json(call.fixture);
}

Answer CelebrityRoads::showPicture(const RoadCall& call) {
    const auto userId = Request::id(call, "userId");
    // Limits the place to 0 to 5, the range setShow accepts, before any picture is kept.
    const auto place = Request::number(call, "place", 0, CelebrityBook::kShowPlaces - 1);
    if (!userId || !call.state.business().celebrities().celebrity(*userId))
        return call.refuse("你还不是名人");
    if (!place) return call.refuse("展示照片最多6张");
    const std::string address = keepPicture(call, *userId);
    if (address.empty()) return call.refuse("请选择照片");
    call.state.business().celebrities().setShow(*userId, *place, address);
    return Answer::json(call.fixture);
}

}  // namespace tv::demo

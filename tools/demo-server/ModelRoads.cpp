/*
 * Serves the users' virtual models, the template garments and shared pictures. Model requests get
 * the user's model through storedModel, which seeds it from the female fixture on first use;
 * changes then live in ModelState, and the fixtures stay as they are. Most answers start from the
 * road's own fixture text, parsed afresh for each call, with one member replaced before it is
 * written out. Ids and numbers from the request are range-checked as long long before they are
 * narrowed to int.
 */
#include "tools/demo-server/ModelRoads.h"

#include <limits>

#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/UploadStore.h"

namespace tv::demo {
namespace {

constexpr long long kMaxId = std::numeric_limits<int>::max();
// The highest part number savePart accepts; the lowest is 1.
constexpr int kLastPoint = 21;
// Besides limiting the answer, this keeps the offset in templates small: the largest pageNo times
// 1000 is about 2.1 trillion, which fits a long long.
constexpr long long kMaxTemplatePage = 1000;
// Points up to 10, and 16, change with the sex; 11 to 15 and 17 to 21 are left alone.
constexpr int kLastLookPoint = 10;
constexpr int kHair = 16;

// What a model takes from its sex's fixture when it changes sex: the body pictures and the
// head; the measurements stay.
bool isLook(int point) { return point <= kLastLookPoint || point == kHair; }

// Missing or wrongly typed members take the same defaults as a fresh Part, so zoom becomes 100 and
// the other numbers 0.
ModelState::Part readPart(const rapidjson::Value& entry) {
    ModelState::Part part;
    part.id = JsonText::intMember(entry, "id", 0);
    part.point = JsonText::intMember(entry, "point", 0);
    part.imageUrl = JsonText::stringMember(entry, "imageUrl");
    part.zoom = JsonText::intMember(entry, "zoom", 100);
    part.left = JsonText::intMember(entry, "left", 0);
    part.top = JsonText::intMember(entry, "top", 0);
    part.rotationAngle = JsonText::intMember(entry, "rotationAngle", 0);
    return part;
}

// Takes the sex separately because it belongs to the model, while the answer repeats it in every
// part as "modelSex". The picture address is copied into the allocator, which must be the one of
// the document the part is added to.
rapidjson::Value partJson(const ModelState::Part& part, int sex,
                          rapidjson::Document::AllocatorType& allocator) {
    rapidjson::Value entry(rapidjson::kObjectType);
    entry.AddMember("id", part.id, allocator);
    entry.AddMember("point", part.point, allocator);
    entry.AddMember("imageUrl", rapidjson::Value(part.imageUrl.c_str(), allocator), allocator);
    entry.AddMember("zoom", part.zoom, allocator);
    entry.AddMember("left", part.left, allocator);
    entry.AddMember("top", part.top, allocator);
    entry.AddMember("rotationAngle", part.rotationAngle, allocator);
    entry.AddMember("modelSex", sex, allocator);
    return entry;
}

// A value out of range gives the fallback, not the nearest limit: a zoom of 3000000000 becomes
// 100. The lower bound is -kMaxId, so the cast always fits an int.
int clampedMember(const ReceivedRequest& request, const char* name, int fallback) {
    const auto value = request.integerMember(name);
    if (!value || *value < -kMaxId || *value > kMaxId) return fallback;
    return static_cast<int>(*value);
}

}  // namespace

ModelState::Model ModelRoads::fixtureModel(const RoadCall& call, int sex) {
    ModelState::Model model;
    model.sex = sex;
    rapidjson::Document answer;
    const std::string file = call.answerFile(sex == kServerMale ? kMaleModel : kFemaleModel);
    // On an unreadable fixture, or one without a parts array, the model comes back with its sex
    // set and no parts, not as an error.
    if (!JsonText::parseObject(file, answer)) return model;
    const auto list = answer.FindMember("modelAttibutes");
    if (list == answer.MemberEnd() || !list->value.IsArray()) return model;
    for (const rapidjson::Value& entry : list->value.GetArray())
        if (entry.IsObject()) model.parts.push_back(readPart(entry));
    return model;
}

// Another thread may seed the same user between the two calls. seed keeps whichever model came
// first and returns it, so both threads go on with the same one.
ModelState::Model ModelRoads::storedModel(const RoadCall& call, int userId) {
    if (auto stored = call.state.models().model(userId)) return *stored;
    return call.state.models().seed(userId, fixtureModel(call, kServerFemale));
}

Answer ModelRoads::model(const RoadCall& call) {
    const auto userId = call.request.integerMember("userId");
    if (!userId || *userId <= 0 || *userId > kMaxId) return call.refuse("\"userId\" is needed");
    const ModelState::Model stored = storedModel(call, static_cast<int>(*userId));
    rapidjson::Document answer;
    if (!JsonText::parseObject(call.fixture, answer)) return call.refuse("no model fixture");
    auto& allocator = answer.GetAllocator();
    rapidjson::Value parts(rapidjson::kArrayType);
    for (const ModelState::Part& part : stored.parts)
        parts.PushBack(partJson(part, stored.sex, allocator), allocator);
    // AddMember does not replace a member of the same name, so without the removal the answer
    // would carry the fixture's list as well as the stored one.
    answer.RemoveMember("modelAttibutes");
    answer.AddMember("modelAttibutes", parts, allocator);
    return Answer::json(JsonText::write(answer));
}

Answer ModelRoads::savePart(const RoadCall& call) {
    const ReceivedRequest& request = call.request;
    const auto userId = request.integerMember("userId");
    const auto point = request.integerMember("point");
    const auto sex = request.integerMember("sex");
    // "imageUrl" has to be present but may be empty, while the three numbers must also be readable
    // as integers.
    if (!userId || !point || !sex || !request.hasMember("imageUrl"))
        return call.refuse("\"userId\", \"point\", \"imageUrl\" and \"sex\" are needed");
    if (*userId <= 0 || *userId > kMaxId) return call.refuse("no such user");
    if (*point < 1 || *point > kLastPoint) return call.refuse("no such part");
    if (*sex != kServerMale && *sex != kServerFemale) return call.refuse("no such sex");
    const int user = static_cast<int>(*userId);
    const int modelSex = static_cast<int>(*sex);
    // Besides comparing the sex, this call seeds the model of a new user, so the changes below
    // apply to a full set of parts. A new user who saves a male part first gets the female model,
    // which is then changed.
    if (storedModel(call, user).sex != modelSex) {
        std::vector<ModelState::Part> look;
        for (const ModelState::Part& part : fixtureModel(call, modelSex).parts)
            if (isLook(part.point)) look.push_back(part);
        // Must come before savePart: the change puts the fixture's pictures in place, and would
        // overwrite the picture the user is saving if it ran afterwards.
        call.state.models().changeSex(user, modelSex, look);
    }
    ModelState::Part part;
    part.id = clampedMember(request, "id", 0);
    part.point = static_cast<int>(*point);
    part.imageUrl = request.member("imageUrl");
    part.zoom = clampedMember(request, "zoom", 100);
    part.left = clampedMember(request, "left", 0);
    part.top = clampedMember(request, "top", 0);
    part.rotationAngle = clampedMember(request, "rotationAngle", 0);
    // The id in the answer comes from the stored part, since it can differ from the one sent: id 0
    // or an unknown id takes the matching point's id or a new one.
    const ModelState::Part saved = call.state.models().savePart(user, part);
    return Answer::json(R"({"responseCode":1,"responseMsg":"已保存","id":)" +
                        std::to_string(saved.id) + "}");
}

Answer ModelRoads::templates(const RoadCall& call) {
    const auto type = call.request.integerMember("type");
    const auto pageNo = call.request.integerMember("pageNo");
    const auto pageSize = call.request.integerMember("pageSize");
    if (!type || !pageNo || !pageSize)
        return call.refuse("\"type\", \"pageNo\" and \"pageSize\" are needed");
    if (*pageNo < 0 || *pageNo > kMaxId || *pageSize < 1 || *pageSize > kMaxTemplatePage)
        return call.refuse("no such page");
    rapidjson::Document answer;
    // HasMember is tested first because operator[] on a missing member is an assertion failure in
    // rapidjson, not an empty value.
    if (!JsonText::parseObject(call.fixture, answer) || !answer.HasMember("weatherList") ||
        !answer["weatherList"].IsArray()) {
        return call.refuse("the template fixture holds no \"weatherList\"");
    }
    auto& allocator = answer.GetAllocator();
    rapidjson::Value page(rapidjson::kArrayType);
    // Pages count from 0: pageNo 2 with pageSize 10 gives first 20, so the garments 20 to 29 of
    // the wanted type are taken.
    const long long first = *pageNo * *pageSize;
    long long index = 0;
    for (const rapidjson::Value& garment : answer["weatherList"].GetArray()) {
        // Skipped garments do not advance index, so positions count within the type and not within
        // the whole fixture. A garment without an integer type counts as type 0.
        if (JsonText::intMember(garment, "type", 0) != *type) continue;
        // The garment is deep-copied, because the list it belongs to is still being walked and is
        // replaced only after the loop. A page past the end stays an empty array.
        if (index >= first && index < first + *pageSize)
            page.PushBack(rapidjson::Value(garment, allocator), allocator);
        ++index;
    }
    answer["weatherList"] = page;
    return Answer::json(JsonText::write(answer));
}

Answer ModelRoads::sharePicture(const RoadCall& call) {
    const auto userId = call.request.integerMember("userId");
    if (!userId || *userId <= 0 || *userId > kMaxId) return call.refuse("\"userId\" is needed");
    const FilePart* picture = nullptr;
    // With several files the last one that has bytes is used; empty ones are passed over. The
    // pointer refers into the request, which outlives this call.
    for (const FilePart& file : call.request.files)
        if (!file.bytes.empty()) picture = &file;
    if (!picture || !UploadStore::isPicture(picture->bytes))
        return call.refuse("the upload holds no picture");
    // The store returns the name it kept the picture under, and the address below is built from
    // that name, not from the prefix passed in.
    const std::string name =
        call.state.uploads().keep("share-" + std::to_string(*userId), picture->bytes);
    rapidjson::Document answer;
    if (!JsonText::parseObject(call.fixture, answer)) return call.refuse("no share fixture");
    const std::string url = call.baseUrl + "/images/" + name;
    answer.RemoveMember("ImageUrl");
    answer.AddMember("ImageUrl", rapidjson::Value(url.c_str(), answer.GetAllocator()),
                     answer.GetAllocator());
    return Answer::json(JsonText::write(answer));
}

}  // namespace tv::demo

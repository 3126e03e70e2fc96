/*
 * Reads typed members, answer envelopes and bounded numbers out of parsed JSON. The array and
 * object readers share one lookup that turns every mismatch into null, so callers test a single
 * pointer. The pointers lead into the caller's document and last no longer than it does.
 */
#include "protocol/ResponseJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "app/AppConfig.h"
#include "app/GlobalUtils.h"

namespace {

const rapidjson::Value* member(const rapidjson::Value& value, const char* name) {
    // RapidJSON's FindMember may only be called on an object, so other kinds must be turned away
    // first.
    if (!value.IsObject()) return nullptr;
    const auto it = value.FindMember(name);
    return it == value.MemberEnd() ? nullptr : &it->value;
}

}  // namespace

const ResponseJson::Json* ResponseJson::array(const Json& value, const char* name) {
    const Json* found = member(value, name);
    return found && found->IsArray() ? found : nullptr;
}

const ResponseJson::Json* ResponseJson::object(const Json& value, const char* name) {
    const Json* found = member(value, name);
    return found && found->IsObject() ? found : nullptr;
}

int ResponseJson::responseCode(const Json& root) { return getJson(root, "responseCode", 0); }

std::string ResponseJson::responseMsg(const Json& root) { return getJson(root, "responseMsg", ""); }

int ResponseJson::result(const Json& root) { return getJson(root, "result", 0); }

std::string ResponseJson::message(const Json& root) { return getJson(root, "message", ""); }

ResponseResult ResponseJson::resultOf(const Json& root, Envelope envelope) {
    // The edition is resolved into one of the two real envelopes first, leaving a single choice
    // below.
    if (envelope == Envelope::kByEdition) {
        envelope = isMingrenEdition() ? Envelope::kAppServer : Envelope::kPlatform;
    }
    if (envelope == Envelope::kAppServer)
        return ResponseResult(responseCode(root), responseMsg(root));
    return ResponseResult(result(root), message(root));
}

int ResponseJson::truncate(double number) {
    // Not-a-number fails every comparison below and would reach the cast, which is undefined for
    // it. In range, 3.9 gives 3 and -3.9 gives -3; 3e9 is held at 2147483647.
    if (std::isnan(number)) return 0;
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    if (number >= kMax) return std::numeric_limits<int>::max();
    if (number <= kMin) return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

int ResponseJson::leadingInt(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (*begin == ' ' || *begin == '\t')) ++begin;
    // from_chars accepts neither leading blanks nor a plus sign, so both are stepped over by hand:
    // " +12abc" gives 12.
    if (begin != end && *begin == '+') ++begin;
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop != begin ? value : 0;
}

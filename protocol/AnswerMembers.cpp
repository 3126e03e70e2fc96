/*
 * Small readers that give parsers a usable default when a member is missing, so callers need no
 * checks of their own.
 */
#include "protocol/AnswerMembers.h"

#include <rapidjson/document.h>

#include <vector>

#include "app/GlobalUtils.h"
#include "protocol/ResponseJson.h"

ResponseResult AnswerMembers::platformResult(const rapidjson::Value& root) {
    return ResponseResult(ResponseJson::result(root) != 0 ? 1 : 0, ResponseJson::message(root));
}

const rapidjson::Value& AnswerMembers::object(const rapidjson::Value& value, const char* name) {
    // Static, because the function returns a reference that must outlive the call.
    static const rapidjson::Value kNull;
    const rapidjson::Value* found = ResponseJson::object(value, name);
    return found ? *found : kNull;
}

int AnswerMembers::truncated(const rapidjson::Value& value, const char* name) {
    return ResponseJson::truncate(getJson(value, name, 0.0f));
}

int AnswerMembers::wholeOrZero(const rapidjson::Value& value, const char* name) {
    const float number = getJson(value, name, 0.0f);
    // NaN fails both comparisons and gives 0. The bounds are excluded too, so the cast stays
    // defined; 2147483648 gives 0, where truncated() would clamp.
    if (!(number > -2147483648.0f && number < 2147483648.0f)) return 0;
    return static_cast<int>(number);
}

std::string AnswerMembers::eitherText(const rapidjson::Value& value, const char* first,
                                      const char* fallback) {
    const std::string text = getJson(value, first, "");
    return text.empty() ? getJson(value, fallback, "") : text;
}

std::pair<std::string, std::string> AnswerMembers::dateAndTime(const std::string& text) {
    const std::vector<std::string> pieces = splitStr(text, " ");
    // Only the first two pieces are used; "a b c" gives "a" and "b".
    return {pieces.front(), pieces.size() > 1 ? pieces[1] : std::string()};
}

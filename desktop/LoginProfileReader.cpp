/*
 * Parses the text of a login profile into a tv::HostProfile. readFile() loads the file and calls
 * parse(), which cuts each line into key and value and lets assign() store it in the field of that
 * name. Reading stops at the first error, which fail() records; the profile then still holds the
 * lines before it, so profile() is meant for use only after a true result.
 */
#include "desktop/LoginProfileReader.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "desktop/TextTrim.h"

namespace {

// The whole text has to be the number: "57" passes, while "57x" stops early and fails, as do an
// empty text, a leading "+" and a value too large for int.
bool readInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, out);
    return status == std::errc() && stop == end;
}

using TextField = std::string tv::HostProfile::*;

// Maps a key to a pointer to the string member it fills, so a new text field needs only a line
// here. Built once, on first use.
const std::map<std::string, TextField>& textFields() {
    static const std::map<std::string, TextField> fields = {
        {"nickName", &tv::HostProfile::nickName}, {"sex", &tv::HostProfile::sex},
        {"age", &tv::HostProfile::age},           {"qq", &tv::HostProfile::qq},
        {"mobile", &tv::HostProfile::mobile},     {"weixin", &tv::HostProfile::weixin},
        {"weibo", &tv::HostProfile::weibo},       {"money", &tv::HostProfile::money},
        {"photo", &tv::HostProfile::photo},       {"pphoto", &tv::HostProfile::pphoto},
        {"name", &tv::HostProfile::name},
    };
    return fields;
}

}  // namespace

bool LoginProfileReader::fail(int line, const std::string& message) {
    m_error = line > 0 ? "line " + std::to_string(line) + ": " + message : message;
    return false;
}

// A repeated key overwrites the earlier value, and text values are stored unchecked, even empty
// ones. The two number fields are handled apart because the table holds only string members.
bool LoginProfileReader::assign(const std::string& key, const std::string& value, int line) {
    if (key == "userId" || key == "isSetPayPwd") {
        int number = 0;
        if (!readInt(value, number))
            return fail(line, key + " needs a whole number, got '" + value + "'");
        (key == "userId" ? m_profile.userId : m_profile.isSetPayPwd) = number;
        return true;
    }
    const auto field = textFields().find(key);
    if (field == textFields().end()) return fail(line, "unknown key '" + key + "'");
    m_profile.*(field->second) = value;
    return true;
}

bool LoginProfileReader::parse(const std::string& text) {
    // Cleared first, so a reader used twice carries nothing over from the earlier text.
    m_profile = {};
    m_error.clear();
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the one an editor shows.
        ++number;
        const std::string line = trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first '=' only, so a value may contain more of them: "name = a=b" gives
        // the key "name" and the value "a=b".
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return fail(number, "expected key = value");
        if (!assign(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)), number))
            return false;
    }
    // Checked at the end because userId may stand on any line. This also turns down an empty file
    // and a negative id, which readInt() accepts.
    if (m_profile.userId <= 0) return fail(0, "the profile needs a userId above 0");
    return true;
}

bool LoginProfileReader::readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return fail(0, "cannot read login profile '" + path + "'");
    std::ostringstream text;
    text << file.rdbuf();
    if (parse(text.str())) return true;
    m_error = path + ": " + m_error;
    return false;
}

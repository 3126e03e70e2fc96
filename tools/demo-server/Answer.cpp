/*
 * Builds the JSON answers the server sends: json wraps finished text, and refusal writes the
 * reason into the envelope its caller chose. Reasons go through printable first, which uses
 * utf8Length to step through the text one character at a time.
 */
#include "tools/demo-server/Answer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace tv::demo {
namespace {

// Length of the valid UTF-8 sequence at `at`, 0 when the bytes there are not one.
size_t utf8Length(const std::string& text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 lie beyond U+10FFFF, so
    // they end in the 0 case, as does a stray continuation byte.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    // A sequence cut off by the end of the text must not be read past it.
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// Reasons may quote what a client sent: keep them valid UTF-8 without control bytes.
std::string printable(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t length = utf8Length(text, at);
        const bool control =
            length == 1 && (static_cast<unsigned char>(text[at]) < 0x20 || text[at] == 0x7F);
        if (length == 0 || control) {
            out += '?';
            // Moving on by a single byte finds the next valid character again: the bytes 61 80 62
            // become "a?b".
            ++at;
            continue;
        }
        out.append(text, at, length);
        at += length;
    }
    return out;
}

}  // namespace

Answer Answer::json(std::string text) {
    Answer answer;
    answer.body = std::move(text);
    return answer;
}

Answer Answer::refusal(Envelope envelope, const std::string& rawReason, int status) {
    const std::string reason = printable(rawReason);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    if (envelope == Envelope::App) {
        writer.Key("responseCode");
        writer.Int(0);
        writer.Key("responseMsg");
        writer.String(reason.c_str(), static_cast<rapidjson::SizeType>(reason.size()));
    } else {
        writer.Key("result");
        writer.Int(0);
        writer.Key("code");
        // The platform envelope carries its code as a string, so 200 is written as "200".
        writer.String(std::to_string(status).c_str());
        writer.Key("message");
        writer.String(reason.c_str(), static_cast<rapidjson::SizeType>(reason.size()));
        writer.Key("data");
        writer.Null();
    }
    writer.EndObject();
    Answer answer = json(std::string(buffer.GetString(), buffer.GetSize()));
    answer.status = status;
    return answer;
}

Envelope Answer::envelopeOf(const std::string& path) {
    // rfind from position 0 can only match at the start, which makes it a prefix test.
    return path.rfind("/api/", 0) == 0 ? Envelope::Platform : Envelope::App;
}

}  // namespace tv::demo

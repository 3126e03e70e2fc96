#include "protocol/IHandler.h"

#include <rapidjson/error/en.h>

#include <cstring>

#include "platform/engine/Log.h"
#include "protocol/Utf8Repair.h"

namespace {

// Answers are outside input: the iterative reader keeps deep nesting off the call stack.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

// Parses a copy of the text held by the document's own allocator, in place: the document's
// texts point into that copy instead of being copied one by one.
void parseInPlace(std::string_view text, rapidjson::Document& doc) {
    auto* copy = static_cast<char*>(doc.GetAllocator().Malloc(text.size() + 1));
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    doc.ParseInsitu<kParseFlags>(copy);
}

void parse(std::string_view text, rapidjson::Document& doc) {
    // A zero byte would end the in-place text early; such a body is read with its length.
    if (text.empty()) {
        doc.Parse<kParseFlags>("");
        return;
    }
    if (std::memchr(text.data(), '\0', text.size())) {
        doc.Parse<kParseFlags>(text.data(), text.size());
        return;
    }
    parseInPlace(text, doc);
}

}  // namespace

IHandler::~IHandler() = default;

std::string IHandler::toString(const std::vector<char>* body) {
    if (!body) return {};
    return std::string(body->begin(), body->end());
}

int IHandler::dataToDoc(const std::string& text, rapidjson::Document& doc) {
    return read(text, doc);
}

int IHandler::dataToDoc(const std::vector<char>* body, rapidjson::Document& doc) {
    if (!body) return read({}, doc);
    return read(std::string_view(body->data(), body->size()), doc);
}

int IHandler::read(std::string_view text, rapidjson::Document& doc) {
    // Texts reach the screens and the log as valid UTF-8: a bad byte or a lone surrogate
    // escape becomes U+FFFD instead of costing the whole answer.
    if (Utf8Repair::isClean(text)) {
        parse(text, doc);
    } else {
        tv::Log::info("answer of %zu bytes is not clean UTF-8; bad sequences replaced",
                      text.size());
        parse(Utf8Repair::repaired(text), doc);
    }
    if (!doc.HasParseError()) return 1;
    tv::Log::warning("GetParseError %s\n", rapidjson::GetParseError_En(doc.GetParseError()));
    return 0;
}

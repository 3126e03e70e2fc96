#include "protocol/IHandler.h"

#include <rapidjson/error/en.h>

#include "platform/engine/Log.h"

IHandler::~IHandler() = default;

std::string IHandler::toString(const std::vector<char>* body) {
    if (!body) return {};
    return std::string(body->begin(), body->end());
}

int IHandler::dataToDoc(const std::string& text, rapidjson::Document& doc) {
    // Answers are outside input: nesting depth must not cost stack, and texts must be UTF-8.
    doc.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(),
                                                                                      text.size());
    if (!doc.HasParseError()) return 1;
    tv::Log::warning("GetParseError %s\n", rapidjson::GetParseError_En(doc.GetParseError()));
    return 0;
}

int IHandler::dataToDoc(const std::vector<char>* body, rapidjson::Document& doc) {
    return dataToDoc(toString(body), doc);
}

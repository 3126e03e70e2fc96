/*
 * Shared steps for answer parsers: parse the body into the caller's document, log it, and check
 * the server's code. Table-driven parsers go through dispatch(), while others call readThenLog()
 * and then succeeded().
 */
#include "protocol/AnswerReader.h"

#include <algorithm>

#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerLog.h"
#include "protocol/IHandler.h"
#include "protocol/ResponseJson.h"

bool AnswerReader::read(const char* logFormat, int mainCMD, const std::vector<char>* body,
                        rapidjson::Document& doc) {
    const std::string_view text = body ? std::string_view(body->data(), body->size()) : "";
    // Logged before parsing, so a body that is not valid JSON still appears in the log.
    AnswerLog::write(logFormat, mainCMD, text);
    return IHandler::dataToDoc(body, doc) && doc.IsObject();
}

bool AnswerReader::readThenLog(const char* logFormat, int loggedCMD, const std::vector<char>* body,
                               rapidjson::Document& doc) {
    const std::string text = IHandler::toString(body);
    if (!IHandler::dataToDoc(text, doc) || !doc.IsObject()) return false;
    tv::Log::info(logFormat, loggedCMD, text.c_str());
    return true;
}

int AnswerReader::dispatch(std::span<const Route> routes, int mainCMD,
                           const std::vector<char>* body) {
    // The first matching route wins if a command is listed twice.
    const auto route = std::find_if(routes.begin(), routes.end(),
                                    [mainCMD](const Route& r) { return r.mainCMD == mainCMD; });
    if (route == routes.end()) return 0;
    rapidjson::Document doc;
    // The document dies with this call, so the reader must copy what it keeps. An unreadable body
    // skips the reader but still returns 1.
    if (read(route->logFormat, mainCMD, body, doc)) route->answer(doc);
    return 1;
}

bool AnswerReader::succeeded(const Json& root, int successCode) {
    if (ResponseJson::responseCode(root) == successCode) return true;
    TipsManager::getInstance()->showFail(ResponseJson::responseMsg(root));
    return false;
}

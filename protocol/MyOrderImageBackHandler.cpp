/*
 * Handles the answers to four kinds of picture upload. Accepted answers then part ways: a
 * certification sends its orderMsg as an event, a diary runs the callback held in a function-local
 * static, and the two celebrity uploads are just logged.
 */
#include "protocol/MyOrderImageBackHandler.h"

#include <rapidjson/document.h>

#include <utility>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"

namespace {

void logAnswer(int mainCMD, const std::string& text) {
    const char* body = text.c_str();
    switch (mainCMD) {
        case Cmd::kUploadCertification:
            tv::Log::info("cmd_main_myorder_renzheng:%d->%s", mainCMD, body);
            break;
        case Cmd::kUploadCelebrityHead:
            tv::Log::info("cmd_main_mingren_headupdata:%d->%s", mainCMD, body);
            break;
        case Cmd::kUploadCelebrityShow:
            tv::Log::info("cmd_main_mingren_imageupdata:%d->%s", mainCMD, body);
            break;
        default:
            tv::Log::info("cmd_main_user_ri_imageupdata:%d->%s", mainCMD, body);
            break;
    }
}

}  // namespace

// Hands out a reference, so the setter and doRes work on the same callback; it is built on first
// use, whatever the order of static initialisation.
MyOrderImageBackHandler::DiaryPublished& MyOrderImageBackHandler::diaryPublished() {
    static DiaryPublished callback;
    return callback;
}

void MyOrderImageBackHandler::setDiaryPublished(DiaryPublished callback) {
    diaryPublished() = std::move(callback);
}

int MyOrderImageBackHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    // One range test covers the four codes because they are adjacent: 99996 to 99999 pass, 99995
    // returns 0.
    if (mainCMD < Cmd::kUploadDiary || mainCMD > Cmd::kUploadCertification) return 0;
    const std::string text = toString(body);
    rapidjson::Document doc;
    if (!dataToDoc(text, doc) || !doc.IsObject()) return 1;
    logAnswer(mainCMD, text);
    if (!AnswerReader::succeeded(doc)) return 1;
    if (mainCMD == Cmd::kUploadCertification) {
        int stored = getJson(doc, "orderMsg", 0);
        EventCenter::getInstance()->dispatch(kMyOrderImageBack, stored);
    } else if (mainCMD == Cmd::kUploadDiary) {
        // A copy: the callback may replace itself.
        const DiaryPublished published = diaryPublished();
        // Calling an empty std::function throws, hence the test.
        if (published) published();
    }
    return 1;
}

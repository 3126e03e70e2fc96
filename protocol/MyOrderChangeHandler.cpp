/*
 * Turns the answer to an order change into one kMyOrderChange event. The body is parsed, orderMsg
 * is copied into a record on the stack, and that record goes to the listeners.
 */
#include "protocol/MyOrderChangeHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/MyOrderChangeRes.h"

namespace {}  // namespace

int MyOrderChangeHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kOrderChange) return 0;
    const std::string text = toString(body);
    rapidjson::Document doc;
    if (!dataToDoc(text, doc)) return 1;
    tv::Log::info("cmd_main_myorder_change:%d->%s", mainCMD, text.c_str());
    MyOrderChangeRes change;
    // An answer that is no object still tells the screen, as "not done".
    if (doc.IsObject()) {
        // A refused object ends here without an event, while a body that parses to something else
        // is dispatched with orderMsg still 0.
        if (!AnswerReader::succeeded(doc)) return 1;
        change.orderMsg = getJson(doc, "orderMsg", 0);
    }
    EventCenter::getInstance()->dispatch(kMyOrderChange, change);
    return 1;
}

/*
 * Joins an answered request into one line such as "GET /images/a.png CMD:- GET -> 200", adding the
 * error text after the status when there is one.
 */
#include "tools/demo-server/RequestTrace.h"

namespace tv::demo {

std::string RequestTrace::line(const ReceivedRequest& request) {
    std::string text = request.method + " " + request.path +
                       " CMD:" + (request.hasCommand ? request.commandText : std::string("-")) +
                       " " + bodyFormName(request.form) + " -> " + std::to_string(request.status);
    if (!request.error.empty()) text += " " + request.error;
    return text;
}

}  // namespace tv::demo

/*
 * Passes method and URL to the base; both commands start at -1.
 */
#include "protocol/NetHttpRequest.h"

#include <utility>

NetHttpRequest::NetHttpRequest(Method method, std::string url)
    : tv::HttpRequest(method, std::move(url)) {}

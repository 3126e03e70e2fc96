#pragma once

#include <curl/curl.h>

#include "platform/network/HttpError.h"

namespace tv {

// The one place where libcurl's result codes become ours.
HttpError httpErrorFromCurl(CURLcode code);

}  // namespace tv

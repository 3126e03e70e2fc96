#pragma once

namespace tv {

// Why a request failed. None belongs to a finished transfer with a 2xx status. The errors and
// their log names are listed once, in platform/network/HttpErrorList.h.
enum class HttpError {
#define TV_HTTP_ERROR(name, logName) name,
#include "platform/network/HttpErrorList.h"
#undef TV_HTTP_ERROR
};

// Stable lower-case name for logs ("connect-failed").
const char* httpErrorName(HttpError error);

}  // namespace tv

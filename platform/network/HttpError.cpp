/*
 * Expands the shared error list into switch cases, one log name per enumerator; other values give
 * "unknown".
 */
#include "platform/network/HttpError.h"

namespace tv {

const char* httpErrorName(HttpError error) {
    switch (error) {
#define TV_HTTP_ERROR(name, logName) \
    case HttpError::name:            \
        return logName;
#include "platform/network/HttpErrorList.h"
#undef TV_HTTP_ERROR
    }
    return "unknown";
}

}  // namespace tv

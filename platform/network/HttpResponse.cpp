/*
 * Stores an error and its text together, replacing any earlier pair.
 */
#include "platform/network/HttpResponse.h"

namespace tv {

void HttpResponse::setError(HttpError error, std::string text) {
    m_error = error;
    m_errorText = std::move(text);
}

}  // namespace tv

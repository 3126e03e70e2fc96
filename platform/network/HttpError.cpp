#include "platform/network/HttpError.h"

namespace tv {

const char* httpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::InvalidRequest:
            return "invalid-request";
        case HttpError::InvalidUrl:
            return "invalid-url";
        case HttpError::ResolveFailed:
            return "resolve-failed";
        case HttpError::ConnectFailed:
            return "connect-failed";
        case HttpError::Timeout:
            return "timeout";
        case HttpError::SendFailed:
            return "send-failed";
        case HttpError::ReceiveFailed:
            return "receive-failed";
        case HttpError::ProtocolError:
            return "protocol-error";
        case HttpError::TlsFailed:
            return "tls-failed";
        case HttpError::HttpStatus:
            return "http-status";
        case HttpError::TooLarge:
            return "too-large";
        case HttpError::Internal:
            return "internal";
    }
    return "unknown";
}

}  // namespace tv

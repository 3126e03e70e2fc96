#pragma once

namespace tv {

// Why a request failed. None belongs to a finished transfer with a 2xx status.
enum class HttpError {
    None,
    InvalidRequest,  // refused before sending: a header line that is not "Name: value"
    InvalidUrl,      // malformed address, or a scheme other than http and https
    ResolveFailed,   // the host name did not resolve
    ConnectFailed,   // refused or unreachable
    Timeout,         // the connect or the total time-out ran out
    SendFailed,      // the connection broke while the request was going out
    ReceiveFailed,   // reset, closed early or an empty reply while the answer was coming in
    ProtocolError,   // the peer did not speak HTTP
    TlsFailed,       // handshake or certificate check failed
    HttpStatus,      // the transfer finished with a status outside 2xx
    TooLarge,        // the answer's body went past the request's cap
    Internal,        // out of memory, a failed set-up, or anything else
};

// Stable lower-case name for logs ("connect-failed").
const char* httpErrorName(HttpError error);

}  // namespace tv

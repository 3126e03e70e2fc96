// Why a request failed, one row per error: TV_HTTP_ERROR(name, log name). Read through HttpError
// (platform/network/HttpError.h); include it nowhere else.

// A finished transfer with a 2xx status.
TV_HTTP_ERROR(None, "none")
// Refused before sending: a header line that is not "Name: value".
TV_HTTP_ERROR(InvalidRequest, "invalid-request")
// A malformed address, or a scheme other than http and https.
TV_HTTP_ERROR(InvalidUrl, "invalid-url")
// The host name did not resolve.
TV_HTTP_ERROR(ResolveFailed, "resolve-failed")
// Refused or unreachable.
TV_HTTP_ERROR(ConnectFailed, "connect-failed")
// The connect or the total time-out ran out.
TV_HTTP_ERROR(Timeout, "timeout")
// The connection broke while the request was going out.
TV_HTTP_ERROR(SendFailed, "send-failed")
// Reset, closed early or an empty reply while the answer was coming in.
TV_HTTP_ERROR(ReceiveFailed, "receive-failed")
// The peer did not speak HTTP.
TV_HTTP_ERROR(ProtocolError, "protocol-error")
// The handshake or the certificate check failed.
TV_HTTP_ERROR(TlsFailed, "tls-failed")
// The transfer finished with a status outside 2xx.
TV_HTTP_ERROR(HttpStatus, "http-status")
// The answer's body went past the request's cap.
TV_HTTP_ERROR(TooLarge, "too-large")
// Out of memory, a failed set-up, or anything else.
TV_HTTP_ERROR(Internal, "internal")

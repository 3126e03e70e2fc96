/*
 * Folds libcurl's many result codes into the smaller HttpError set, grouping them by what failed:
 * address, name lookup, connection, sending, receiving, protocol or TLS.
 */
#include "platform/network/CurlError.h"

namespace tv {

HttpError httpErrorFromCurl(CURLcode code) {
    switch (code) {
        // Speaks for the transfer only: a 404 also ends in CURLE_OK, and HttpTransfer::finish()
        // judges the status itself.
        case CURLE_OK:
            return HttpError::None;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::InvalidUrl;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
            return HttpError::ResolveFailed;
        case CURLE_COULDNT_CONNECT:
            return HttpError::ConnectFailed;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::TooLarge;
        case CURLE_SEND_ERROR:
            return HttpError::SendFailed;
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            return HttpError::ReceiveFailed;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpError::ProtocolError;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_USE_SSL_FAILED:
            return HttpError::TlsFailed;
        // A write callback that takes fewer bytes than offered ends in CURLE_WRITE_ERROR, which
        // lands here. So an allocation failure in HttpTransfer::onData() becomes Internal, while a
        // body cut at the cap is caught earlier by finish().
        default:
            return HttpError::Internal;
    }
}

}  // namespace tv

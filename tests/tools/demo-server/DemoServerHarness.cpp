/*
 * Talks to a server on the loopback address over bare TCP sockets, so the bytes sent need not form
 * valid HTTP. Both entry points open a Socket, connect and send; rawExchange then reads until
 * isComplete is satisfied or recv stops, while rawSendAndClose hangs up at once. A failed
 * connection gives an empty answer or no effect, not an exception.
 */
#include "DemoServerHarness.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace demotest {
namespace {

class Socket {
public:
    Socket() : m_fd(::socket(AF_INET, SOCK_STREAM, 0)) {}
    ~Socket() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

bool connectTo(const Socket& socket, int port) {
    if (socket.fd() < 0) return false;
    // Bounds each recv at five seconds, not the whole exchange, so a silent server cannot hang a
    // test.
    timeval timeout{5, 0};
    setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(socket.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

void sendAll(const Socket& socket, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(socket.fd(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // MSG_NOSIGNAL turns a closed peer into this error return instead of a process-killing
        // SIGPIPE; the remaining bytes are dropped and rawExchange still reads any answer.
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

// Complete once the headers and as many body bytes as Content-Length names have arrived.
bool isComplete(const std::string& answer) {
    const size_t headersEnd = answer.find("\r\n\r\n");
    if (headersEnd == std::string::npos) return false;
    const size_t length = answer.find("Content-Length: ");
    // A match beyond the headers belongs to the body and is not a length.
    if (length == std::string::npos || length > headersEnd) return true;
    // 16 skips "Content-Length: ". With headersEnd at 40 and a length of 5, the answer is complete
    // at 49 bytes.
    return answer.size() >= headersEnd + 4 + std::stoul(answer.substr(length + 16));
}

}  // namespace

std::string rawExchange(int port, const std::string& bytes) {
    Socket socket;
    if (!connectTo(socket, port)) return {};
    sendAll(socket, bytes);
    std::string answer;
    char buffer[4096];
    while (!isComplete(answer)) {
        const ssize_t n = ::recv(socket.fd(), buffer, sizeof buffer, 0);
        if (n <= 0) break;
        answer.append(buffer, static_cast<size_t>(n));
    }
    return answer;
}

void rawSendAndClose(int port, const std::string& bytes) {
    Socket socket;
    if (connectTo(socket, port)) sendAll(socket, bytes);
}

}  // namespace demotest

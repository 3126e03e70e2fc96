/*
 * Checks which port the demo server ends up on: another one while the wanted port is occupied,
 * exactly the wanted one once it is free. TakenPort occupies the port and portOf reads the port in
 * use from the server's address.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "desktop/LocalDemoServer.h"

namespace {

// A listening socket on a free loopback port, closed when the holder goes.
class TakenPort {
public:
    TakenPort() {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0 from the initializer, so bind picks a free one and getsockname reads it
        // back.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(m_socket, 1);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~TakenPort() { ::close(m_socket); }
    TakenPort(const TakenPort&) = delete;
    TakenPort& operator=(const TakenPort&) = delete;

    int port() const { return m_port; }
    // Frees the port for someone else.
    void release() {
        ::close(m_socket);
        // Keeps the destructor from closing a descriptor that has since been given the same
        // number.
        m_socket = -1;
    }

private:
    int m_socket = -1;
    int m_port = 0;
};

std::string portOf(const std::string& url) {
    const size_t colon = url.rfind(':');
    const size_t slash = url.find('/', colon);
    return url.substr(colon + 1, slash - colon - 1);
}

TEST(LocalDemoServerTest, ListensOnTheGivenPortAndFallsBackToAFreeOneWhenTaken) {
    if (!LocalDemoServer::isAvailable()) GTEST_SKIP() << "built without the demo server";
    TakenPort wanted;
    const int port = wanted.port();
    {
        LocalDemoServer server;
        ASSERT_TRUE(server.start(port)) << server.error();
        EXPECT_TRUE(server.isRunning());
        const std::string used = portOf(server.addresses().serverFace);
        EXPECT_NE(used, std::to_string(port));
        // The address must carry the port really bound, not a request for any port.
        EXPECT_NE(used, "0");
    }
    wanted.release();
    LocalDemoServer server;
    ASSERT_TRUE(server.start(port)) << server.error();
    EXPECT_EQ(portOf(server.addresses().serverFace), std::to_string(port));
    EXPECT_EQ(server.addresses().serverFace.rfind("http://127.0.0.1:", 0), 0u);
}

}  // namespace

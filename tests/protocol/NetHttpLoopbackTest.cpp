/*
 * Runs the transport over real sockets against a small local server and checks both ends. Answers
 * take effect as the main loop turns, so after a call the test steps frames through stepUntil()
 * until the effect it waits for appears, and then reads the server's records to see what arrived.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ProtocolTestFixture.h"
#include "app/DataCenter.h"
#include "app/ImageDownloader.h"
#include "app/StoreKeys.h"
#include "app/ViewBase.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Layer.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/ImageView.h"
#include "protocol/DataHandler.h"
#include "protocol/LoadImageHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/NetHttpBase.h"
#include "protocol/ProtocolConfig.h"
#include "support/NetworkTestServer.h"

namespace tvtest {
namespace {

constexpr const char* kResultPath = "/app/reqApp/result/";

// The transport with the engine's real HTTP client against a server on loopback.
class NetHttpLoopbackTest : public ProtocolTestFixture {
protected:
    void SetUp() override {
        m_server.handle(NetworkTestServer::Method::Post, kResultPath,
                        [](const httplib::Request&, httplib::Response& response) {
                            response.set_content(R"({"responseCode":1,"responseMsg":""})",
                                                 "application/json");
                        });
        // m_picture is read when the request comes in, not here, so a test can fill it after the
        // server has started but must do so before it asks for the picture.
        m_server.handle(NetworkTestServer::Method::Get, "/pics/a.png",
                        [this](const httplib::Request&, httplib::Response& response) {
                            response.set_content(m_picture, "image/png");
                        });
        ASSERT_TRUE(m_server.start());
        ProtocolTestFixture::SetUp();
        NetHttpBase::setHttpSender(nullptr);
        SERVER_FACE = m_server.url(kResultPath);
    }

    void TearDown() override {
        // The client goes first and the server last, so the server is still there while the client
        // shuts down.
        tv::HttpClient::destroyInstance();
        ProtocolTestFixture::TearDown();
        m_server.stop();
    }

    // Sleeping alone would not do, since step() is what moves the app forward. The 1 ms pause
    // leaves the network time to work, and the last done() still counts a condition met just as
    // the 10 seconds ran out.
    bool stepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    NetworkTestServer m_server;
    std::string m_picture;
};

TEST_F(NetHttpLoopbackTest, TheAccountCheckGoesOutAndItsAnswerLogsTheUserIn) {
    registerProtocolHandlers(*DataHandler::getInstance());
    // The server's answer holds no user id, so the 57 checked below has to come from this side.
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, 57);
    DataCenter* user = DataCenter::getInstance();

    NetHttp::getInstance()->queryAccount(57);
    EXPECT_TRUE(waitingShown());
    ASSERT_TRUE(stepUntil([&] { return user->m_isLogin; }));
    EXPECT_FALSE(waitingShown());
    EXPECT_TRUE(user->checkLogin());
    EXPECT_EQ(user->m_userId, 57);

    const auto records = m_server.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].method, "POST");
    EXPECT_EQ(records[0].path, kResultPath);
    EXPECT_EQ(records[0].header("CMD"), "164");
    ASSERT_TRUE(records[0].body.starts_with("BF="));
    // The prefix BF= is three characters, so substr(3) leaves the payload, which is compared as
    // JSON and not as text.
    EXPECT_TRUE(sameJson(records[0].body.substr(3), R"({"userId":57,"port":1})"))
        << records[0].body;
}

TEST_F(NetHttpLoopbackTest, APictureIsDownloadedIntoTheCache) {
    const std::string source = tv::FileUtils::getInstance()->writablePath() + "source.png";
    ASSERT_TRUE(writePicture(source, 2, 2));
    m_picture = tv::FileUtils::getInstance()->getStringFromFile(source);
    ImageDownloader::install(NetHttp::getInstance());

    auto* view = new ViewBase(99);
    view->autorelease();
    root()->addChild(view);
    tv::ImageView* image = tv::ImageView::create();
    view->addChild(image);
    const std::string url = m_server.url("/pics/a.png");
    view->loadImage(image, url);
    EXPECT_FALSE(waitingShown());

    // A view stops waiting after a failure too, so the comparison of the file below is what proves
    // that the download worked.
    ASSERT_TRUE(stepUntil([&] { return !view->isWaitingFor(url); }));
    EXPECT_EQ(tv::FileUtils::getInstance()->getStringFromFile(LoadImageHandler::cachePath(url)),
              m_picture);
    const auto records = m_server.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].method, "GET");
    EXPECT_EQ(records[0].header("CMD"), "1");
}

}  // namespace
}  // namespace tvtest

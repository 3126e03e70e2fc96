#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ProtocolTestFixture.h"
#include "app/AppConfig.h"
#include "protocol/DataHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ProtocolConfig.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

constexpr const char* kApp = "http://app.test/app/reqApp/result/";
constexpr const char* kPlatform = "https://pay.test/";

class NetHttpBaseTest : public ProtocolTestFixture {
protected:
    void SetUp() override {
        ProtocolTestFixture::SetUp();
        SERVER_FACE = kApp;
        SERVER_FACE_NEW = kPlatform;
    }

    NetHttp& net() { return *NetHttp::getInstance(); }
};

struct RouteRow {
    const char* edition;
    int mainCMD;
    std::string url;
};

TEST_F(NetHttpBaseTest, AddressByCommandAndEdition) {
    const std::string platform = kPlatform;
    const std::vector<RouteRow> rows = {
        {kUserAppDef, 101, platform + "api/customer/login"},
        {kUserAppDef, 102, platform + "api/customer/query"},
        {kUserAppDef, 1249, platform + "api/customer/query"},
        {kUserAppDef, 2340, platform + "api/customer/query"},
        {kUserAppDef, 105, platform + "api/mobileMessage/send"},
        {kUserAppDef, 107, platform + "api/mobileMessage/send"},
        {kUserAppDef, 108, platform + "api/mobileMessage/send"},
        {kUserAppDef, 106, platform + "api/customer/register"},
        {kUserAppDef, 1061, platform + "api/mobileMessage/check"},
        {kUserAppDef, 1250, platform + "api/customer/save"},
        {kUserAppDef, 1611, platform + "api/transaction/saveBaofuOrder"},
        {kUserAppDef, 4021, platform + "api/transaction/saveBaofuOrder"},
        {kUserAppDef, 6061, platform + "api/transaction/saveBaofuOrder"},
        {kUserAppDef, 6060, platform + "api/transaction/recharge"},
        {kUserAppDef, 3090, platform + "api/transaction/zv/pay"},
        {kUserAppDef, 109, kApp},
        {kUserAppDef, 113, kApp},
        {kUserAppDef, 1610, kApp},
        {kUserAppDef, 4020, kApp},
        {kUserAppDef, 6062, kApp},
        {kUserAppDef, 139, kApp},
        {kMingrenAppDef, 1249, platform + "api/customer/query"},
        {kMingrenAppDef, 101, kApp},
        {kMingrenAppDef, 2340, kApp},
        {kMingrenAppDef, 3090, kApp},
        {kMingrenAppDef, 4020, kApp},
    };
    for (const RouteRow& row : rows) {
        SCOPED_TRACE(std::string(row.edition) + " " + std::to_string(row.mainCMD));
        APP_DEFINE = row.edition;
        sent().clear();
        net().send("x", row.mainCMD, "");
        ASSERT_EQ(sent().count(), 1u);
        EXPECT_EQ(sent().last().url(), row.url);
        EXPECT_EQ(sent().last().method(), tv::HttpRequest::Method::Post);
    }
}

TEST_F(NetHttpBaseTest, SettingsChangedAtRunTimeApplyToTheNextRequest) {
    net().send("x", 139, "");
    SERVER_FACE = "https://other.test/r/";
    net().send("x", 139, "");
    EXPECT_EQ(sent().request(0).url(), kApp);
    EXPECT_EQ(sent().request(1).url(), "https://other.test/r/");
}

struct BodyRow {
    const char* edition;
    int mainCMD;
    const char* data;  // null: none
    std::optional<std::string> body;
};

TEST_F(NetHttpBaseTest, BodyFormsByCommandAndEdition) {
    const std::string json = R"({"userId":5})";
    const std::vector<BodyRow> rows = {
        {kUserAppDef, 139, json.c_str(), "BF=" + json},
        {kMingrenAppDef, 139, json.c_str(), "BF=" + json},
        {kUserAppDef, 113, json.c_str(), json},
        {kMingrenAppDef, 113, json.c_str(), "BF=" + json},
        {kUserAppDef, 101, "mobile=1&password=2", "mobile=1&password=2"},
        {kMingrenAppDef, 101, "mobile=1&password=2", "BF=mobile=1&password=2"},
        {kUserAppDef, 109, "mobile=1", "mobile=1"},
        {kUserAppDef, 1249, "id=5", "id=5"},
        {kMingrenAppDef, 1249, "id=5", "BF=id=5"},
        {kUserAppDef, 1061, "mobile=1", "BF=mobile=1"},
        {kUserAppDef, 4020, nullptr, "BF={}"},
        {kUserAppDef, 1610, json.c_str(), "BF={}"},
        {kMingrenAppDef, 6062, nullptr, "BF={}"},
        {kMingrenAppDef, 4020, json.c_str(), "BF={}"},
        {kUserAppDef, 139, nullptr, std::nullopt},
        {kUserAppDef, 139, "", "BF="},
    };
    for (const BodyRow& row : rows) {
        SCOPED_TRACE(std::string(row.edition) + " " + std::to_string(row.mainCMD));
        APP_DEFINE = row.edition;
        sent().clear();
        net().send(row.data, row.mainCMD, "");
        ASSERT_EQ(sent().count(), 1u);
        EXPECT_EQ(sent().last().hasBody(), row.body.has_value());
        if (row.body) {
            EXPECT_EQ(sent().body(0), *row.body);
        }
    }
}

TEST_F(NetHttpBaseTest, OneCommandHeaderAndTheTripleTravelWithTheRequest) {
    net().send("{}", 139, 7, "page2");
    const NetHttpRequest& request = sent().last();
    EXPECT_EQ(request.headers(), std::vector<std::string>{"CMD:139"});
    EXPECT_EQ(request.url(), kApp);
    EXPECT_EQ(request.mainCMD(), 139);
    EXPECT_EQ(request.subCMD(), 7);
    EXPECT_EQ(request.tag(), "page2");

    // With a sub-command the address is the app server's whatever the command.
    net().send("id=1", 1249, 2, "");
    EXPECT_EQ(sent().last().url(), kApp);
    EXPECT_EQ(sent().last().subCMD(), 2);

    net().send(std::string("http://elsewhere.test/x"), "{}", -1, "");
    EXPECT_TRUE(sent().last().headers().empty());
    EXPECT_EQ(sent().last().url(), "http://elsewhere.test/x");
}

TEST_F(NetHttpBaseTest, DataRequestsStartAtOnceAndTheFirstAnswerHidesTheWaitingIndicator) {
    EXPECT_FALSE(waitingShown());
    net().send("{}", 139, "");
    net().send("{}", 140, "");
    EXPECT_FALSE(sent().at(0).queued);
    EXPECT_FALSE(sent().at(1).queued);
    EXPECT_TRUE(waitingShown());

    sent().answer(1, "{}");
    EXPECT_FALSE(waitingShown()) << "hidden by the first answer while the other still runs";
    net().send("{}", 141, "");
    EXPECT_TRUE(waitingShown());
    sent().fail(2);
    EXPECT_FALSE(waitingShown()) << "a failed request hides it too";
}

TEST_F(NetHttpBaseTest, ImageDownloadsAreQueuedWithoutTheWaitingIndicator) {
    net().loadImage("http://img.test/a/b.png");
    ASSERT_EQ(sent().count(), 1u);
    const NetHttpRequest& request = sent().last();
    EXPECT_TRUE(sent().at(0).queued);
    EXPECT_EQ(request.method(), tv::HttpRequest::Method::Get);
    EXPECT_EQ(request.url(), "http://img.test/a/b.png");
    EXPECT_FALSE(request.hasBody());
    EXPECT_EQ(request.headers(), std::vector<std::string>{"CMD:1"});
    EXPECT_EQ(request.mainCMD(), 1);
    EXPECT_EQ(request.subCMD(), -1);
    EXPECT_FALSE(waitingShown());

    net().send("{}", 139, "");
    EXPECT_TRUE(waitingShown());
    sent().fail(0);
    EXPECT_TRUE(waitingShown()) << "a download's answer leaves the indicator alone";
}

TEST_F(NetHttpBaseTest, AnAnswerReachesTheParsersWithItsTriple) {
    std::vector<RecordingHandler::Offer> offers;
    DataHandler::getInstance()->registerHandler(
        1, std::make_unique<RecordingHandler>(139, 1, &offers));
    net().send(std::string(kApp), "{}", 139, 3, "t-9");
    sent().answer(0, std::string("{\"responseCode\":1}\0tail", 24));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].mainCMD, 139);
    EXPECT_EQ(offers[0].subCMD, 3);
    EXPECT_EQ(offers[0].tag, "t-9");
    EXPECT_EQ(offers[0].body, std::string("{\"responseCode\":1}\0tail", 24))
        << "bytes pass unchanged";
}

TEST_F(NetHttpBaseTest, AFailedRequestShowsTheNetworkTextAndReachesNoParser) {
    std::vector<RecordingHandler::Offer> offers;
    DataHandler::getInstance()->registerHandler(
        1, std::make_unique<RecordingHandler>(139, 1, &offers));
    for (const tv::HttpError error :
         {tv::HttpError::ConnectFailed, tv::HttpError::HttpStatus, tv::HttpError::Timeout}) {
        sent().clear();
        net().send("{}", 139, "");
        sent().fail(0, error);
        EXPECT_TRUE(offers.empty());
        EXPECT_EQ(messageText(), "网络延时，请检查网络环境");
        EXPECT_FALSE(waitingShown());
    }
}

TEST_F(NetHttpBaseTest, RequestLogLines) {
    net().send(R"({"userId":5})", 139, "");
    const std::string app = kApp;
    EXPECT_EQ(logLineStartingWith("in---"), "in-------------------mainCMD:139,subCMD:-1,send_url:" +
                                                app + R"(,data:{"userId":5})");
    EXPECT_EQ(
        logLineStartingWith("-------------------"),
        "-------------------mainCMD:139,subCMD:-1,send_url:" + app + R"(,data:BF={"userId":5})");

    LogCapture::instance().clear();
    net().send(nullptr, 4020, "");
    EXPECT_EQ(logLineStartingWith("in---"),
              "in-------------------mainCMD:4020,subCMD:-1,send_url:" + app + ",data:");
    EXPECT_EQ(logLineStartingWith("-------------------"),
              "-------------------mainCMD:4020,subCMD:-1,send_url:" + app + ",data:BF={}");

    LogCapture::instance().clear();
    net().send(nullptr, 139, "");
    EXPECT_EQ(logLineStartingWith("-------------------"), "") << "no body, no second line";
}

TEST_F(NetHttpBaseTest, SecretBodiesStayOutOfTheLog) {
    // Passwords and pay passwords, SMS codes, resident ID numbers.
    const int secretCommands[] = {101, 106, 109,  113, 123,  142, 307,
                                  309, 323, 3090, 141, 1061, 160, 300};
    for (const char* edition : {kUserAppDef, kMingrenAppDef}) {
        APP_DEFINE = edition;
        for (const int mainCMD : secretCommands) {
            SCOPED_TRACE(std::string(edition) + " " + std::to_string(mainCMD));
            LogCapture::instance().clear();
            sent().clear();
            net().send(R"({"password":"hunter2"})", mainCMD, "");
            EXPECT_EQ(LogCapture::instance().count("hunter2"), 0);
            const std::string in = logLineStartingWith("in---");
            const std::string out = logLineStartingWith("-------------------");
            EXPECT_TRUE(in.ends_with(",data:")) << in;
            EXPECT_TRUE(out.ends_with(",data:")) << out;
            EXPECT_NE(sent().body(0).find("hunter2"), std::string::npos)
                << "the body itself is sent";
        }
    }
}

}  // namespace
}  // namespace tvtest

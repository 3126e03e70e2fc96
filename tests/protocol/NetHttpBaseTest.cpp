/*
 * Checks what NetHttp hands to its HTTP sender for a command: address, headers, body, log lines
 * and the state of the waiting indicator. Sent requests land in the fixture's record, read through
 * sent(), and a test plays the server by calling answer() or fail() with a request's index.
 * Address and body depend on the command and on the global APP_DEFINE, so the table tests set that
 * before each send and clear the record, which makes index 0 the row's own request.
 */
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ProtocolTestFixture.h"
#include "app/AppConfig.h"
#include "protocol/Cmd.h"
#include "protocol/DataHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/NetRoutes.h"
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
        {kUserAppDef, Cmd::kLogin, platform + "api/customer/login"},
        {kUserAppDef, Cmd::kPlatformProfile, platform + "api/customer/query"},
        {kUserAppDef, Cmd::kPublicProfile, platform + "api/customer/query"},
        {kUserAppDef, Cmd::kCustomerRecord, platform + "api/customer/query"},
        {kUserAppDef, Cmd::kRegisterCode, platform + "api/mobileMessage/send"},
        {kUserAppDef, Cmd::kRegisterCodeAgain, platform + "api/mobileMessage/send"},
        {kUserAppDef, Cmd::kResetCode, platform + "api/mobileMessage/send"},
        {kUserAppDef, Cmd::kRegister, platform + "api/customer/register"},
        {kUserAppDef, Cmd::kCheckCode, platform + "api/mobileMessage/check"},
        {kUserAppDef, Cmd::kSavePublicProfile, platform + "api/customer/save"},
        {kUserAppDef, Cmd::kSaveWardrobeOrder, platform + "api/transaction/saveBaofuOrder"},
        {kUserAppDef, Cmd::kSaveStylingOrder, platform + "api/transaction/saveBaofuOrder"},
        {kUserAppDef, Cmd::kSavePayOrder, platform + "api/transaction/saveBaofuOrder"},
        {kUserAppDef, Cmd::kRechargeOrder, platform + "api/transaction/recharge"},
        {kUserAppDef, Cmd::kAccountPayment, platform + "api/transaction/zv/pay"},
        {kUserAppDef, Cmd::kResetPassword, kApp},
        {kUserAppDef, Cmd::kChangePassword, kApp},
        {kUserAppDef, Cmd::kWardrobeOrder, kApp},
        {kUserAppDef, Cmd::kStylingOrder, kApp},
        {kUserAppDef, Cmd::kPayOrder, kApp},
        {kUserAppDef, Cmd::kWardrobe, kApp},
        {kMingrenAppDef, Cmd::kPublicProfile, platform + "api/customer/query"},
        {kMingrenAppDef, Cmd::kLogin, kApp},
        {kMingrenAppDef, Cmd::kCustomerRecord, kApp},
        {kMingrenAppDef, Cmd::kAccountPayment, kApp},
        {kMingrenAppDef, Cmd::kStylingOrder, kApp},
    };
    for (const RouteRow& row : rows) {
        SCOPED_TRACE(std::string(row.edition) + " " + std::to_string(row.mainCMD));
        APP_DEFINE = row.edition;
        // Without the clear, count() would grow from row to row and the assertion below would stop
        // the test at the second one.
        sent().clear();
        net().send("x", row.mainCMD, "");
        ASSERT_EQ(sent().count(), 1u);
        EXPECT_EQ(sent().last().url(), row.url);
        EXPECT_EQ(sent().last().method(), tv::HttpRequest::Method::Post);
    }
}

// The address is read from the global at each send, not kept from an earlier one. A request
// already made keeps the address it was built with.
TEST_F(NetHttpBaseTest, SettingsChangedAtRunTimeApplyToTheNextRequest) {
    net().send("x", Cmd::kWardrobe, "");
    SERVER_FACE = "https://other.test/r/";
    net().send("x", Cmd::kWardrobe, "");
    EXPECT_EQ(sent().request(0).url(), kApp);
    EXPECT_EQ(sent().request(1).url(), "https://other.test/r/");
}

constexpr const char* kFormType = "Content-Type: application/x-www-form-urlencoded";

struct BodyRow {
    const char* edition;
    int mainCMD;
    const char* data;  // null: none
    // nullopt expects a request with no body at all, which differs from "BF=", the prefix with
    // empty data behind it.
    std::optional<std::string> body;
};

// Data normally gets the prefix BF=. Under kUserAppDef the login, both password commands and
// kPublicProfile send it bare, so id=5 stays id=5 there and becomes BF=id=5 under kMingrenAppDef.
// The three order commands send BF={} whatever they are given, so the JSON passed with
// kWardrobeOrder is dropped. Elsewhere null data means no body, while an empty string still gives
// BF=.
TEST_F(NetHttpBaseTest, BodyFormsByCommandAndEdition) {
    const std::string json = R"({"userId":5})";
    const std::vector<BodyRow> rows = {
        {kUserAppDef, Cmd::kWardrobe, json.c_str(), "BF=" + json},
        {kMingrenAppDef, Cmd::kWardrobe, json.c_str(), "BF=" + json},
        {kUserAppDef, Cmd::kChangePassword, json.c_str(), json},
        {kMingrenAppDef, Cmd::kChangePassword, json.c_str(), "BF=" + json},
        {kUserAppDef, Cmd::kLogin, "mobile=1&password=2", "mobile=1&password=2"},
        {kMingrenAppDef, Cmd::kLogin, "mobile=1&password=2", "BF=mobile=1&password=2"},
        {kUserAppDef, Cmd::kResetPassword, "mobile=1", "mobile=1"},
        {kUserAppDef, Cmd::kPublicProfile, "id=5", "id=5"},
        {kMingrenAppDef, Cmd::kPublicProfile, "id=5", "BF=id=5"},
        {kUserAppDef, Cmd::kCheckCode, "mobile=1", "BF=mobile=1"},
        {kUserAppDef, Cmd::kStylingOrder, nullptr, "BF={}"},
        {kUserAppDef, Cmd::kWardrobeOrder, json.c_str(), "BF={}"},
        {kMingrenAppDef, Cmd::kPayOrder, nullptr, "BF={}"},
        {kMingrenAppDef, Cmd::kStylingOrder, json.c_str(), "BF={}"},
        {kUserAppDef, Cmd::kWardrobe, nullptr, std::nullopt},
        {kUserAppDef, Cmd::kWardrobe, "", "BF="},
    };
    for (const BodyRow& row : rows) {
        SCOPED_TRACE(std::string(row.edition) + " " + std::to_string(row.mainCMD));
        APP_DEFINE = row.edition;
        sent().clear();
        net().send(row.data, row.mainCMD, "");
        ASSERT_EQ(sent().count(), 1u);
        // Every body form is form fields to a server, an absent body included.
        EXPECT_EQ(sent().last().headers(),
                  (std::vector<std::string>{"CMD:" + std::to_string(row.mainCMD), kFormType}));
        EXPECT_EQ(sent().last().hasBody(), row.body.has_value());
        if (row.body) {
            EXPECT_EQ(sent().body(0), *row.body);
        }
    }
}

// The command number goes into the CMD header, 139 for kWardrobe, while sub-command and tag stay
// on the request object and appear in no header.
TEST_F(NetHttpBaseTest, OneCommandHeaderAndTheTripleTravelWithTheRequest) {
    net().send("{}", Cmd::kWardrobe, 7, "page2");
    const NetHttpRequest& request = sent().last();
    EXPECT_EQ(request.headers(), (std::vector<std::string>{"CMD:139", kFormType}));
    EXPECT_EQ(request.url(), kApp);
    EXPECT_EQ(request.mainCMD(), Cmd::kWardrobe);
    EXPECT_EQ(request.subCMD(), 7);
    EXPECT_EQ(request.tag(), "page2");

    // With a sub-command the address is the app server's whatever the command.
    net().send("id=1", Cmd::kPublicProfile, 2, "");
    // Without the sub-command this same command goes to the platform's api/customer/query; the 2
    // is what changes the route.
    EXPECT_EQ(sent().last().url(), kApp);
    EXPECT_EQ(sent().last().subCMD(), 2);

    // A caller's own address is used unchanged, and -1 as the command leaves the CMD header out
    // rather than sending CMD:-1.
    net().send(std::string("http://elsewhere.test/x"), "{}", -1, "");
    EXPECT_EQ(sent().last().headers(), std::vector<std::string>{kFormType}) << "no command";
    EXPECT_EQ(sent().last().url(), "http://elsewhere.test/x");
}

// The indicator is a plain on or off state, not a count of open requests. Requests 0 and 1 turn it
// on, the answer to 1 turns it off although 0 is still open, request 2 turns it on again and its
// failure turns it off.
TEST_F(NetHttpBaseTest, DataRequestsStartAtOnceAndTheFirstAnswerHidesTheWaitingIndicator) {
    EXPECT_FALSE(waitingShown());
    net().send("{}", Cmd::kWardrobe, "");
    net().send("{}", Cmd::kPayPasswordCode, "");
    EXPECT_FALSE(sent().at(0).queued);
    EXPECT_FALSE(sent().at(1).queued);
    EXPECT_TRUE(waitingShown());

    sent().answer(1, "{}");
    EXPECT_FALSE(waitingShown()) << "hidden by the first answer while the other still runs";
    net().send("{}", Cmd::kCheckPayPasswordCode, "");
    EXPECT_TRUE(waitingShown());
    sent().fail(2);
    EXPECT_FALSE(waitingShown()) << "a failed request hides it too";
}

// Downloads carry the fixed command 1 and sub-command -1, and go out as GET without the form type
// that data requests have.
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

    net().send("{}", Cmd::kWardrobe, "");
    EXPECT_TRUE(waitingShown());
    // Index 0 is the download and index 1 the data request, whose indicator must survive the
    // download's end.
    sent().fail(0);
    EXPECT_TRUE(waitingShown()) << "a download's answer leaves the indicator alone";
}

// The length 24 counts 18 characters of JSON, a zero byte, the four of tail and the literal's own
// closing zero. It is given explicitly because a string built from the bare literal would end at
// the first zero and could not show a cut on the way to the parser.
TEST_F(NetHttpBaseTest, AnAnswerReachesTheParsersWithItsTriple) {
    std::vector<RecordingHandler::Offer> offers;
    DataHandler::getInstance()->registerHandler(
        1, std::make_unique<RecordingHandler>(Cmd::kWardrobe, 1, &offers));
    net().send(std::string(kApp), "{}", Cmd::kWardrobe, 3, "t-9");
    sent().answer(0, std::string("{\"responseCode\":1}\0tail", 24));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].mainCMD, Cmd::kWardrobe);
    EXPECT_EQ(offers[0].subCMD, 3);
    EXPECT_EQ(offers[0].tag, "t-9");
    EXPECT_EQ(offers[0].body, std::string("{\"responseCode\":1}\0tail", 24))
        << "bytes pass unchanged";
}

// An HTTP error status counts as a failure just like a lost connection or a timeout: the
// registered handler is offered nothing, and the user sees the same text.
TEST_F(NetHttpBaseTest, AFailedRequestShowsTheNetworkTextAndReachesNoParser) {
    std::vector<RecordingHandler::Offer> offers;
    DataHandler::getInstance()->registerHandler(
        1, std::make_unique<RecordingHandler>(Cmd::kWardrobe, 1, &offers));
    for (const tv::HttpError error :
         {tv::HttpError::ConnectFailed, tv::HttpError::HttpStatus, tv::HttpError::Timeout}) {
        sent().clear();
        net().send("{}", Cmd::kWardrobe, "");
        sent().fail(0, error);
        EXPECT_TRUE(offers.empty());
        EXPECT_EQ(messageText(), "网络延时，请检查网络环境");
        EXPECT_FALSE(waitingShown());
    }
}

// A send with a body writes two lines: the first shows the data as the caller gave it, the second
// the body that goes out, so BF= shows up in the second alone. The first begins with "in", which
// keeps a search for the bare dashes from finding it.
TEST_F(NetHttpBaseTest, RequestLogLines) {
    net().send(R"({"userId":5})", Cmd::kWardrobe, "");
    const std::string app = kApp;
    EXPECT_EQ(logLineStartingWith("in---"), "in-------------------mainCMD:139,subCMD:-1,send_url:" +
                                                app + R"(,data:{"userId":5})");
    EXPECT_EQ(
        logLineStartingWith("-------------------"),
        "-------------------mainCMD:139,subCMD:-1,send_url:" + app + R"(,data:BF={"userId":5})");

    LogCapture::instance().clear();
    net().send(nullptr, Cmd::kStylingOrder, "");
    EXPECT_EQ(logLineStartingWith("in---"),
              "in-------------------mainCMD:4020,subCMD:-1,send_url:" + app + ",data:");
    EXPECT_EQ(logLineStartingWith("-------------------"),
              "-------------------mainCMD:4020,subCMD:-1,send_url:" + app + ",data:BF={}");

    LogCapture::instance().clear();
    net().send(nullptr, Cmd::kWardrobe, "");
    EXPECT_EQ(logLineStartingWith("-------------------"), "") << "no body, no second line";
}

// Both log lines are still written for a secret command, but they end right after "data:". The
// word hunter2 is counted over the captured log as a whole, so a copy in some other line fails the
// test as well.
TEST_F(NetHttpBaseTest, SecretBodiesStayOutOfTheLog) {
    // Which commands are secret is held to their bodies by the request table test.
    const std::span<const int> secretCommands = NetRoutes::secretCommands();
    // An empty list would let the loops pass without checking anything.
    ASSERT_FALSE(secretCommands.empty());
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

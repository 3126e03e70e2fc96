/*
 * Checks the requests NetHttp sends, by running table rows against a recording transport and
 * comparing what was sent with what the row states. A row passes through startRow, which resets
 * the recorded requests, host calls, waiting indicator and user, then through its own call, then
 * through the checks. That order matters because the editions, the user state and the NetHttp
 * instance are shared by all rows. Further tables cover calls that must send nothing, the host
 * update after a head picture, photo type codes and the text form of floats.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NetHttpRequestRows.h"
#include "ProtocolTestFixture.h"
#include "app/AppConfig.h"
#include "app/TipsManager.h"
#include "platform/engine/FileUtils.h"
#include "protocol/Cmd.h"
#include "protocol/CommitCloth.h"
#include "protocol/NetHttp.h"
#include "protocol/NetRoutes.h"
#include "protocol/ProtocolConfig.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

// Serves both as the server address set in SetUp and as the prefix of the expected URL. The row's
// word is appended directly, so the trailing slash is needed.
constexpr const char* kApp = "http://app.test/app/reqApp/result/";
// What follows this prefix in the header is the boundary, which expectWire cuts out to take the
// body apart.
constexpr const char* kMultipartType = "Content-Type: multipart/form-data; boundary=";
constexpr const char* kFormType = "Content-Type: application/x-www-form-urlencoded";
// Keys whose values never reach the log.
constexpr const char* kSecretKeys[] = {"password", "oldpassword", "newpassword", "paypassword",
                                       "identity", "code",        "bankCard"};

// The parts of an upload body as the transport lays it out.
struct Upload {
    // Stays false, with both strings empty, when the body does not match the layout.
    bool wellFormed = false;
    std::string json;
    std::string file;
};

// Matches the body byte for byte against the layout built from the boundary: head, JSON, middle,
// file bytes, tail. The first middle after the head ends the JSON, so the same bytes further on
// would count as file content.
Upload splitUpload(const std::string& body, const std::string& boundary) {
    const std::string head =
        "--" + boundary + "\r\nContent-Disposition:form-data; name=\"json\"; \r\n\r\n";
    const std::string middle = "\r\n--" + boundary +
                               "\r\nContent-Disposition:form-data; name=\"fileUp\"; "
                               "filename=\"xxx.png\"\r\nContent-Type:image/pjpeg\r\n\r\n";
    // The body ends with one NUL byte after the closing boundary. It is built by count because a
    // NUL inside a literal would end the string there.
    const std::string tail = "\r\n--" + boundary + "--\r\n" + std::string(1, '\0');
    Upload upload;
    if (!body.starts_with(head) || !body.ends_with(tail)) return upload;
    const size_t split = body.find(middle, head.size());
    if (split == std::string::npos) return upload;
    upload.wellFormed = true;
    upload.json = body.substr(head.size(), split - head.size());
    const size_t fileStart = split + middle.size();
    upload.file = body.substr(fileStart, body.size() - tail.size() - fileStart);
    return upload;
}

class NetHttpRequestTableTest : public ProtocolTestFixture {
protected:
    void SetUp() override {
        ProtocolTestFixture::SetUp();
        // Set after the base SetUp, so that this address holds whatever the base has done.
        SERVER_FACE = kApp;
        m_picture = tv::FileUtils::getInstance()->writablePath() + "upload.png";
        // The length is given because the bytes contain NULs: 8 signature bytes, 4 length bytes
        // and "IHDR" make 16. Without it the string would stop after the first 8.
        m_pictureBytes = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // A fatal failure here keeps the test body from running, so no row meets a missing
        // picture.
        ASSERT_TRUE(tv::FileUtils::getInstance()->writeStringToFile(m_pictureBytes, m_picture));
    }

    // Before each row: nothing sent, no indicator, the rows' user.
    void startRow(const char* edition, Login login) {
        APP_DEFINE = edition;
        sent().clear();
        host().clear();
        // Remembers where this row's log begins, so that lines from earlier rows are not searched
        // for its secrets.
        m_firstLogLine = LogCapture::instance().lines().size();
        TipsManager::getInstance()->hideWaiting();
        prepareRowUser();
        // Must follow prepareRowUser, which logs the user in.
        if (login == Login::Out) logOutRowUser();
    }

    // Compares the one recorded request with the row. A failed ASSERT leaves just this function,
    // so the table goes on with its next row.
    void expectWire(const RequestRow& row) {
        ASSERT_EQ(sent().count(), 1u);
        const NetHttpRequest& request = sent().last();
        const bool upload = row.wire == Wire::Upload;
        EXPECT_EQ(request.url(), kApp + row.word);
        EXPECT_EQ(request.method(), tv::HttpRequest::Method::Post);
        EXPECT_EQ(request.mainCMD(), row.mainCMD);
        EXPECT_EQ(request.subCMD(), row.subCMD);
        EXPECT_EQ(request.tag(), row.tag);
        // Uploads are queued and show no waiting indicator; the other requests are the reverse.
        EXPECT_EQ(sent().at(0).queued, upload);
        EXPECT_EQ(waitingShown(), !upload);
        const std::string command = "CMD:" + std::to_string(row.mainCMD);
        std::string body = sent().body(0);
        if (upload) {
            ASSERT_EQ(request.headers().size(), 2u) << "its own type, not the form type";
            EXPECT_EQ(request.headers()[0], command);
            // Checked before the cut below, since substr throws when the header is shorter than
            // the prefix.
            ASSERT_TRUE(request.headers()[1].starts_with(kMultipartType));
            const Upload parts =
                splitUpload(body, request.headers()[1].substr(std::string(kMultipartType).size()));
            ASSERT_TRUE(parts.wellFormed) << body;
            EXPECT_TRUE(sameJson(parts.json, row.members)) << parts.json;
            EXPECT_EQ(parts.file, row.file);
            return;
        }
        EXPECT_EQ(request.headers(), (std::vector<std::string>{command, kFormType}));
        // Comparing the two truths checks both directions: a Bf row must have the prefix and a
        // Bare row must not.
        EXPECT_EQ(body.starts_with("BF="), row.wire == Wire::Bf) << body;
        if (row.wire == Wire::Bf) body = body.substr(3);
        EXPECT_TRUE(sameJson(body, row.members)) << body;
        // The body is passed without "BF=", so a log line holding the JSON is found with or
        // without the prefix.
        expectSecretsUnlogged(row, body);
    }

    // A body carrying a password, code, ID number or card number is a secret command and stays
    // out of the log.
    void expectSecretsUnlogged(const RequestRow& row, const std::string& body) const {
        rapidjson::Document members;
        // The row's members must be a JSON object, as HasMember requires one.
        members.Parse(row.members.c_str());
        bool secret = false;
        for (const char* key : kSecretKeys) {
            // Only top-level string values count; a numeric "code" does not make the row secret.
            secret = secret || (members.HasMember(key) && members[key].IsString());
        }
        if (!secret) return;
        EXPECT_TRUE(NetRoutes::isSecret(row.mainCMD));
        const auto& lines = LogCapture::instance().lines();
        for (size_t i = m_firstLogLine; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text.find(body), std::string::npos) << lines[i].text;
        }
    }

    NetHttp& net() { return *NetHttp::getInstance(); }

    std::string m_picture;
    std::string m_pictureBytes;
    size_t m_firstLogLine = 0;
};

TEST_F(NetHttpRequestTableTest, EveryWardrobeOrderSocialShopAndUploadOperation) {
    for (const RequestRow& row : requestRows(m_picture, m_pictureBytes)) {
        for (const char* edition : rowEditions(row)) {
            SCOPED_TRACE(std::string(row.label) + " in " + edition);
            startRow(edition, row.login);
            row.call(net());
            expectWire(row);
        }
    }
}

// Five calls made while logged out and three with a null argument must end quietly: no request, no
// indicator, no login prompt. Each runs in both editions.
TEST_F(NetHttpRequestTableTest, OperationsThatSendNothing) {
    struct Row {
        const char* label;
        Login login;
        std::function<void(NetHttp&, const std::string& picture)> call;
    };
    const std::vector<Row> rows = {
        {"queryMyOrderList", Login::Out, [](NetHttp& n, auto&) { n.queryMyOrderList(0, 0, 10); }},
        {"queryMyGuanzhuList", Login::Out,
         [](NetHttp& n, auto&) { n.queryMyGuanzhuList(57, 0, 0, 10); }},
        {"queryMakeFriendList", Login::Out,
         [](NetHttp& n, auto&) { n.queryMakeFriendList(9, 17); }},
        {"queryMyShadow", Login::Out, [](NetHttp& n, auto&) { n.queryMyShadow(); }},
        {"queryMyClip", Login::Out,
         [](NetHttp& n, const std::string& picture) {
             CommitCloth cloth;
             // Points at the file written in SetUp, so a missing picture cannot be why nothing is
             // sent.
             cloth.path = picture;
             n.queryMyClip(cloth);
         }},
        {"saveRenmo without a part", Login::In,
         [](NetHttp& n, auto&) {
             // The null-argument rows run logged in, so the login state cannot be what stops them.
             expectLog("saveRenmo");
             n.saveRenmo(nullptr);
         }},
        {"submitDapeiTable without a requirement", Login::In,
         [](NetHttp& n, auto&) {
             expectLog("submitDapeiTable");
             n.submitDapeiTable(57, nullptr, 0, "");
         }},
        {"queryDarenList without a filter", Login::In,
         [](NetHttp& n, auto&) {
             expectLog("queryDarenList");
             n.queryDarenList(0, nullptr, 0, 10);
         }},
    };
    for (const Row& row : rows) {
        for (const char* edition : {kUserAppDef, kMingrenAppDef}) {
            SCOPED_TRACE(std::string(row.label) + " in " + edition);
            startRow(edition, row.login);
            row.call(net(), m_picture);
            EXPECT_EQ(sent().count(), 0u);
            EXPECT_FALSE(waitingShown());
            EXPECT_EQ(loginRequests(), 0) << "no login is asked for";
        }
    }
}

TEST_F(NetHttpRequestTableTest, AHeadPictureIsHandedToTheHostAtOnce) {
    struct Row {
        const char* type;
        int hostUpdates;
    };
    const Row rows[] = {{"head", 1}, {"background", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        startRow(kUserAppDef, Login::In);
        net().SaveUserHeadimg(m_picture, kRowUser, row.type);
        EXPECT_EQ(sent().count(), 1u) << "sent either way";
        ASSERT_EQ(host().count("doUpdateHead"), row.hostUpdates);
        // lastCall is read only when an update was expected; the ASSERT above has then proved that
        // a call exists.
        if (row.hostUpdates) {
            EXPECT_EQ(host().lastCall()->arguments, std::vector<std::string>{m_picture});
        }
    }
}

// Types 1 and 3 have commands; others, including the 2 between them and negatives, give 0.
TEST_F(NetHttpRequestTableTest, UploadCommandByIdentityPhotoType) {
    const std::pair<int, int> rows[] = {
        {1, Cmd::kUploadCardFront}, {3, Cmd::kUploadCardBack}, {0, 0}, {2, 0}, {-1, 0}};
    for (const auto& [typeId, command] : rows) {
        SCOPED_TRACE(typeId);
        EXPECT_EQ(NetHttp::shopCardCommand(typeId), command);
    }
}

// Searches the raw body because parsing would lose the trailing zeros. Both 116.5 and 4.5 are
// exact in binary, so their seven decimals carry no rounding noise.
TEST_F(NetHttpRequestTableTest, FloatsGoOutAsFixedPointWithSevenDecimals) {
    const std::vector<std::pair<std::function<void(NetHttp&)>, std::string>> rows = {
        {[](NetHttp& n) { n.queryCityList(116.5f, 0); }, "\"x\":116.5000000"},
        {[this](NetHttp& n) { n.queryUpdataImageForRenzheng("O-5", m_picture, 4.5f, ""); },
         "\"score\":4.5000000"},
    };
    for (const auto& [call, text] : rows) {
        SCOPED_TRACE(text);
        startRow(kUserAppDef, Login::In);
        call(net());
        // Guards body(0) below; failing here ends the whole test, not just the row.
        ASSERT_EQ(sent().count(), 1u);
        EXPECT_NE(sent().body(0).find(text), std::string::npos) << sent().body(0);
    }
}

}  // namespace
}  // namespace tvtest

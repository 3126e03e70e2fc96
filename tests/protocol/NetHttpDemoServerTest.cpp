/*
 * Sends each row of requestRows() through NetHttp and the engine's HTTP client to a demo server,
 * once per edition the row applies to. The server notes what it received and answered in a
 * journal, and the test compares that entry with the row. Requests go one at a time, each waiting
 * for one more journal entry, so the last entry belongs to the row at hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "NetHttpRequestRows.h"
#include "ProtocolTestFixture.h"
#include "app/AppConfig.h"
#include "platform/engine/FileUtils.h"
#include "platform/network/HttpClient.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttp.h"
#include "protocol/NetHttpBase.h"
#include "protocol/ProtocolConfig.h"
#include "tools/demo-server/DemoServer.h"

namespace tvtest {
namespace {

using tv::demo::BodyForm;
using tv::demo::ReceivedRequest;

constexpr const char* kResultPath = "/app/reqApp/result/";
constexpr auto kAnswerWait = std::chrono::seconds(10);

BodyForm formOf(Wire wire) {
    switch (wire) {
        case Wire::Bare:
            return BodyForm::BareJson;
        case Wire::Upload:
            return BodyForm::Multipart;
        case Wire::Bf:
            break;
    }
    return BodyForm::BfJson;
}

// Gives -1 for anything but an object with an integer responseCode. The caller expects 0 or 1, so
// a broken answer matches neither. The type is checked first because GetInt() may be called only
// on an integer.
int responseCodeOf(const std::string& answer) {
    rapidjson::Document document;
    document.Parse(answer.c_str());
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("responseCode") ||
        !document["responseCode"].IsInt()) {
        return -1;
    }
    return document["responseCode"].GetInt();
}

// Every operation through the engine's HTTP client to the demo server, one at a time.
class NetHttpDemoServerTest : public ProtocolTestFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_server.start()) << m_server.lastError();
        ProtocolTestFixture::SetUp();
        // Done after the base set-up, so that the engine's own HTTP client carries the requests
        // instead of the fixture's record.
        NetHttpBase::setHttpSender(nullptr);
        SERVER_FACE = m_server.serverFaceUrl();
        SERVER_FACE_NEW = m_server.platformUrl();
        m_picture = tv::FileUtils::getInstance()->writablePath() + "upload.jpg";
        // The 17 bytes are given by length, since a plain literal would end at the first zero. The
        // line break and two dashes look like the start of a multipart boundary line, so a server
        // splitting on those alone would cut the picture short.
        m_pictureBytes = std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0\r\n--\xFF\xD9", 17);
        ASSERT_TRUE(tv::FileUtils::getInstance()->writeStringToFile(m_pictureBytes, m_picture));
    }

    void TearDown() override {
        tv::HttpClient::destroyInstance();
        ProtocolTestFixture::TearDown();
        m_server.stop();
    }

    void expectJournaled(const RequestRow& row, const ReceivedRequest& entry) {
        EXPECT_EQ(entry.method, "POST");
        EXPECT_EQ(entry.path, kResultPath + row.word);
        EXPECT_EQ(entry.commandText, std::to_string(row.mainCMD));
        EXPECT_EQ(entry.form, formOf(row.wire)) << tv::demo::bodyFormName(entry.form);
        EXPECT_TRUE(entry.error.empty()) << entry.error;
        EXPECT_TRUE(sameJson(entry.payload, row.members)) << entry.payload;
        if (row.wire == Wire::Upload) {
            const tv::demo::FilePart* file = entry.file("fileUp");
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(file->fileName, "xxx.png");
            EXPECT_EQ(file->bytes, row.file);
        }
        // A refusal is still HTTP 200; it shows in responseCode alone.
        EXPECT_EQ(entry.status, 200);
        // A shared picture without its file has nothing to keep.
        const bool answered = row.mainCMD != Cmd::kUnknownCardUpload &&
                              !(row.mainCMD == Cmd::kUploadShare && row.file.empty());
        // These three answers report success with code 0.
        const bool zeroIsSuccess = row.mainCMD == Cmd::kOpenedWardrobe ||
                                   row.mainCMD == Cmd::kShopPreview ||
                                   row.mainCMD == Cmd::kHideGarment;
        // The server answers these from its orders: an order the rows make up is refused.
        static const std::set<int> kFromOrders = {
            Cmd::kOrderChange,       Cmd::kOrderTrack,         Cmd::kMyOrderDetail,
            Cmd::kOrderPhotosBack,   Cmd::kOrderDetail,        Cmd::kRequirementToDress,
            Cmd::kOrderAction,       Cmd::kOrderWardrobe,      Cmd::kSubmitOutfit,
            Cmd::kSubmitRequirement, Cmd::kUploadCertification};
        // Form, payload and file have been checked by now; just the answer's code is left open for
        // these.
        if (kFromOrders.count(row.mainCMD)) return;
        // A garment upload without a picture is refused.
        const bool accepted = row.demo == Demo::Accepts;
        const bool refused =
            row.wire == Wire::Upload && row.file.empty() &&
            (row.mainCMD == Cmd::kUploadGarment || row.mainCMD == Cmd::kUploadCutout);
        // Code 1 needs all four conditions. A garment upload whose row expects acceptance gives 1
        // with a picture and 0 without one, while kOpenedWardrobe gives 0 even on success.
        EXPECT_EQ(responseCodeOf(entry.answer),
                  answered && accepted && !zeroIsSuccess && !refused ? 1 : 0)
            << entry.answer;
    }

    // Static, as it is called while m_server is being built, before the fixture is complete. The
    // code is fixed to kRowSmsCode so that rows written in advance can match it.
    static tv::demo::DemoServerOptions serverOptions() {
        tv::demo::DemoServerOptions options;
        options.smsCode = kRowSmsCode;
        options.onSms = [](const std::string&, const std::string&) {};
        return options;
    }

    tv::demo::DemoServer m_server{serverOptions()};
    std::string m_picture;
    std::string m_pictureBytes;
};

TEST_F(NetHttpDemoServerTest, TheServerUnderstandsAndJournalsEveryOperation) {
    tv::demo::Journal& journal = m_server.journal();
    for (const RequestRow& row : requestRows(m_picture, m_pictureBytes)) {
        for (const char* edition : rowEditions(row)) {
            SCOPED_TRACE(std::string(row.label) + " in " + edition);
            APP_DEFINE = edition;
            prepareRowUser();
            if (row.login == Login::Out) logOutRowUser();
            // Taken before the call: the server may add its entry before the next line runs, and a
            // size read then would make the wait expect one request too many.
            const size_t before = journal.size();
            row.call(*NetHttp::getInstance());
            ASSERT_TRUE(journal.waitForSize(before + 1, kAnswerWait));
            expectJournaled(row, journal.entries().back());
        }
    }
}

}  // namespace
}  // namespace tvtest

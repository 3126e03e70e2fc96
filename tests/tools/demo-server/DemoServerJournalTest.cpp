/*
 * Sends requests to a live demo server and checks what its journal recorded: the command, the body
 * form, the parsed members, the files and the answer. Each test starts with a new server and an
 * empty journal, posts or gets through the fixture's helpers, then reads entries back, usually
 * through lastEntry, which waits for an expected count. The multipart tests share an upload helper
 * that builds the body around a chosen boundary.
 */
#include "DemoServerHarness.h"
#include "protocol/Cmd.h"

namespace demotest {
namespace {

using tv::demo::BodyForm;
using tv::demo::MemberKind;
using tv::demo::ReceivedRequest;

class DemoServerJournal : public DemoServerTest {};

// One request checked field by field. The body keeps its "BF=" prefix while the payload drops it,
// and a number member is held as text, "57", with its kind stored beside it; integerMember turns
// such text into a number.
TEST_F(DemoServerJournal, RecordsPathCommandFormMembersAndAnswer) {
    ASSERT_TRUE(postBf(Cmd::kAccountCheck, R"({"userId":57,"port":1})"));
    const ReceivedRequest entry = lastEntry(1);
    EXPECT_EQ("POST", entry.method);
    EXPECT_EQ(kResultPath, entry.path);
    EXPECT_TRUE(entry.hasCommand);
    EXPECT_EQ("164", entry.commandText);
    EXPECT_EQ(Cmd::kAccountCheck, entry.command);
    EXPECT_EQ(BodyForm::BfJson, entry.form);
    EXPECT_EQ(R"(BF={"userId":57,"port":1})", entry.body);
    EXPECT_EQ(R"({"userId":57,"port":1})", entry.payload);
    EXPECT_EQ("57", entry.member("userId"));
    EXPECT_EQ(MemberKind::Number, entry.members.at("userId").kind);
    EXPECT_EQ(std::optional<long long>(1), entry.integerMember("port"));
    EXPECT_EQ(200, entry.status);
    EXPECT_NE(std::string::npos, entry.answer.find("\"responseCode\""));
    EXPECT_TRUE(entry.error.empty());
}

TEST_F(DemoServerJournal, KeepsOnlyTheLatestRequestsPastItsLimit) {
    tv::demo::DemoServerOptions options;
    options.journalLimit = 3;
    // Replaces the server that SetUp already started, so counting begins again at zero with the
    // limit of 3 in force.
    startWith(options);
    for (int userId = 1; userId <= 5; ++userId) {
        ASSERT_TRUE(postBf(Cmd::kAccountCheck, "{\"userId\":" + std::to_string(userId) + "}"));
    }
    // Waits for five additions although no more than three entries are held, so the wait has to go
    // by the running total, not by the number kept.
    ASSERT_TRUE(server().journal().waitForSize(5, std::chrono::seconds(5)));
    const auto entries = server().journal().entries();
    // Users 1 and 2 have been pushed out, leaving 3, 4 and 5 with the oldest in front.
    ASSERT_EQ(3u, entries.size());
    EXPECT_EQ("3", entries.front().member("userId"));
    EXPECT_EQ("5", entries.back().member("userId"));
    EXPECT_EQ(5u, server().journal().addedCount());
    // Clearing resets the running total as well as the entries, so a later wait counts from zero
    // again.
    server().journal().clear();
    EXPECT_EQ(0u, server().journal().addedCount());
    EXPECT_TRUE(server().journal().entries().empty());
}

// The characters that form decoding would alter or split on, "+", "%20", "&" and "=", must come
// through unchanged after "BF=".
TEST_F(DemoServerJournal, BfJsonIsTakenRawWithoutUrlDecoding) {
    const std::string json =
        R"({"text":"a+b%20c&d=e","score":4.5000000,"list":[1,{"a":"%2B"}],"flag":true,"none":null,"esc":"\"x\"\u4e2d"})";
    ASSERT_TRUE(postBf(999, json));
    const ReceivedRequest entry = lastEntry(1);
    EXPECT_EQ(BodyForm::BfJson, entry.form);
    EXPECT_EQ(json, entry.payload);
    struct Row {
        const char* name;
        std::string text;
        MemberKind kind;
    };
    const Row rows[] = {
        {"text", "a+b%20c&d=e", MemberKind::Text},
        {"score", "4.5000000", MemberKind::Number},
        {"list", R"([1,{"a":"%2B"}])", MemberKind::Array},
        {"flag", "true", MemberKind::Bool},
        {"none", "null", MemberKind::Null},
        {"esc", "\"x\"中", MemberKind::Text},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(entry.hasMember(row.name)) << row.name;
        EXPECT_EQ(row.text, entry.member(row.name)) << row.name;
        EXPECT_EQ(row.kind, entry.members.at(row.name).kind) << row.name;
    }
}

// The form follows from the body, not the path: kResultPath appears with five different forms.
// Only form fields are URL-decoded, so "138%2000%26x" becomes "138 00&x" while "a+b%" inside bare
// JSON stays as it is. After "BF=", the rest is read as JSON or as a form, so "BF=id=57" gives id
// 57.
TEST_F(DemoServerJournal, TellsTheBodyFormsApart) {
    struct Row {
        const char* path;
        const char* command;
        std::string body;
        BodyForm form;
        std::vector<std::pair<std::string, std::string>> members;
    };
    const std::vector<Row> rows = {
        {"/api/customer/login",
         "101",
         "mobile=138%2000%26x&password=0123456789abcdef0123456789abcdef",
         BodyForm::Form,
         {{"mobile", "138 00&x"}, {"password", "0123456789abcdef0123456789abcdef"}}},
        {"/api/customer/query", "1249", "id=57", BodyForm::Form, {{"id", "57"}}},
        {kResultPath,
         "109",
         "mobile=1&password=%E5%B0%8F+x",
         BodyForm::Form,
         {{"mobile", "1"}, {"password", "小 x"}}},
        {kResultPath,
         "113",
         R"({"userId":57,"oldPwd":"a+b%"})",
         BodyForm::BareJson,
         {{"userId", "57"}, {"oldPwd", "a+b%"}}},
        {kResultPath, "1249", "BF=id=57", BodyForm::BfForm, {{"id", "57"}}},
        {kResultPath, "4020", "BF={}", BodyForm::BfJson, {}},
        {kResultPath, "127", "", BodyForm::None, {}},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.body);
        ASSERT_TRUE(post(row.path, std::string(row.command), row.body));
        // All rows go to one server, so the journal holds i + 1 entries once row i has been
        // recorded.
        const ReceivedRequest entry = lastEntry(i + 1);
        EXPECT_EQ(row.path, entry.path);
        EXPECT_EQ(row.command, entry.commandText);
        EXPECT_EQ(row.form, entry.form) << tv::demo::bodyFormName(entry.form);
        EXPECT_TRUE(entry.error.empty()) << entry.error;
        // The loop below looks up only the expected names; comparing sizes also catches members
        // that should not be there.
        EXPECT_EQ(row.members.size(), entry.members.size());
        for (const auto& [name, value] : row.members) EXPECT_EQ(value, entry.member(name)) << name;
    }
}

TEST_F(DemoServerJournal, PicturesAreServedAndJournaledAsGets) {
    const auto result = client().Get("/images/avatar-1.png", httplib::Headers{{"CMD", "1"}});
    ASSERT_TRUE(result);
    EXPECT_EQ(200, result->status);
    EXPECT_EQ("image/png", result->get_header_value("Content-Type"));
    // rfind limited to position 0 is a prefix test: the body must begin with the PNG signature
    // bytes.
    EXPECT_EQ(0u, result->body.rfind("\x89PNG", 0));
    const auto jpeg = client().Get("/images/outfit-1.jpg");
    ASSERT_TRUE(jpeg);
    EXPECT_EQ("image/jpeg", jpeg->get_header_value("Content-Type"));
    const auto entries = server().journal().entries();
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(BodyForm::Get, entries[0].form);
    EXPECT_EQ(1, entries[0].command);
    EXPECT_EQ("/images/avatar-1.png", entries[0].path);
    EXPECT_EQ(200, entries[0].status);
    // The second request carried no "CMD" header, and that alone is not recorded as an error.
    EXPECT_FALSE(entries[1].hasCommand);
    EXPECT_TRUE(entries[1].error.empty());
}

// The paths cover an absent name, a parent directory step whose slash is encoded as %2F, a leading
// dot, a file type other than a picture and an encoded NUL.
TEST_F(DemoServerJournal, MissingOrUnsafePicturesAreRefused) {
    for (const char* path : {"/images/none.png", "/images/..%2Faccounts.json",
                             "/images/.hidden.png", "/images/accounts.json", "/images/a%00.png"}) {
        const auto result = client().Get(path);
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(404, result->status) << path;
        // A refusal still carries a JSON object. A missing or non-integer code would read as -100,
        // so 0 proves that the field is present.
        EXPECT_EQ(0, responseCode(answerOf(result))) << path;
    }
}

class DemoServerMultipart : public DemoServerTest {
protected:
    // Call this once per test: it waits for a journal count of 1, which a second upload would find
    // already met, possibly returning the earlier entry.
    ReceivedRequest upload(const std::string& boundary, const std::string& json,
                           const std::string& file) {
        const auto result = post(std::string(kResultPath) + "userUploadTrappings",
                                 std::string("1603"), clientMultipartBody(boundary, json, file),
                                 "multipart/form-data; boundary=" + boundary);
        // A fatal ASSERT cannot be used here because it returns without a value.
        EXPECT_TRUE(result);
        return lastEntry(1);
    }
};

// The file is filled with near misses of the delimiter, which is CRLF, two dashes and the exact
// boundary. A parser that matched any of them would cut the file short or produce extra parts.
TEST_F(DemoServerMultipart, SplitsTheClientsUploadByteForByte) {
    const std::string boundary = "48213";
    std::string file = "\x89PNG\r\n\x1a\n";
    // Built by count because a literal of NULs would be appended as an empty string.
    file += std::string(3, '\0');
    file += "--48213\r\n";       // the boundary without the CRLF before it
    file += "\r\n--48213x\r\n";  // the boundary followed by more than white space
    file += "\r\n--482130\r\n";  // a longer boundary
    file += "\r\n--4821\r\n";    // a shorter one
    // The file ends in its own CRLF and the body adds another before the closing delimiter. Only
    // the added one may be stripped.
    file += std::string(1, '\0') + "end\r\n";
    const ReceivedRequest entry = upload(boundary, R"({"userId":57,"typeId":1})", file);
    EXPECT_EQ(BodyForm::Multipart, entry.form);
    EXPECT_TRUE(entry.error.empty()) << entry.error;
    EXPECT_EQ("/app/reqApp/result/userUploadTrappings", entry.path);
    EXPECT_EQ(Cmd::kUploadGarment, entry.command);
    EXPECT_EQ(R"({"userId":57,"typeId":1})", entry.payload);
    EXPECT_EQ("57", entry.member("userId"));
    EXPECT_EQ("1", entry.member("typeId"));
    // The "json" part becomes the payload and members, so it is not counted among the files.
    ASSERT_EQ(1u, entry.files.size());
    const tv::demo::FilePart& part = entry.files[0];
    EXPECT_EQ("fileUp", part.name);
    EXPECT_EQ("xxx.png", part.fileName);
    EXPECT_EQ("image/pjpeg", part.contentType);
    EXPECT_EQ(file.size(), part.bytes.size());
    EXPECT_EQ(file, part.bytes);
}

// With no content, the delimiter directly follows the blank line that ends the part's headers. The
// part must still be listed, with zero bytes, rather than be missing.
TEST_F(DemoServerMultipart, AnEmptyFileGivesAnEmptyPart) {
    const ReceivedRequest entry = upload("7", R"({"userId":57})", "");
    EXPECT_TRUE(entry.error.empty()) << entry.error;
    ASSERT_NE(nullptr, entry.file("fileUp"));
    EXPECT_TRUE(entry.file("fileUp")->bytes.empty());
}

TEST_F(DemoServerMultipart, LargePicturesArriveWhole) {
    std::string file(3 * 1024 * 1024, '\0');
    // The first term alone would repeat every 256 bytes; mixing in i >> 7 makes neighbouring
    // stretches differ, with byte 0 being 0 and byte 256 being 2. A lost or swapped block of the 3
    // MiB therefore tends to show up in the comparison.
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>((i * 131) ^ (i >> 7));
    const ReceivedRequest entry = upload("99999", R"({"userId":57})", file);
    EXPECT_TRUE(entry.error.empty()) << entry.error;
    ASSERT_NE(nullptr, entry.file("fileUp"));
    EXPECT_EQ(file, entry.file("fileUp")->bytes);
}

}  // namespace
}  // namespace demotest

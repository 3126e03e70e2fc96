/*
 * Checks the demo server's diary, search, message and booking commands over HTTP, with the harness
 * posting requests and parsing the answers. Apart from search, a test changes the server's state
 * through one command and reads the effect back through others, such as a list, a detail or a
 * count. A responseCode of 1 means done and 0 means refused. Expected ids, names and counts come
 * from the server's starting data, so a test needs that data fresh, and a change to it must be
 * matched here.
 */
#include <rapidjson/pointer.h>

#include <string>
#include <vector>

#include "DemoServerHarness.h"
#include "protocol/Cmd.h"

namespace demotest {
namespace {

// The explicit length of 16 is needed because the text holds zero bytes; without it the string
// would end after 8.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// "(none)" covers a member that is absent and one of another type, so a check against "" passes
// only for a text that is present and empty.
std::string text(const rapidjson::Value& value, const char* pointer) {
    const rapidjson::Value* found = rapidjson::Pointer(pointer).Get(value);
    return found && found->IsString() ? found->GetString() : "(none)";
}

int number(const rapidjson::Value& value, const char* pointer) {
    const rapidjson::Value* found = rapidjson::Pointer(pointer).Get(value);
    // -100 matches none of the numbers expected here, so an absent member cannot pass as a 0 or a
    // 1.
    return found && found->IsInt() ? found->GetInt() : -100;
}

size_t sizeOf(const rapidjson::Value& value, const char* pointer) {
    const rapidjson::Value* found = rapidjson::Pointer(pointer).Get(value);
    // 0 stands for an absent array as well as an empty one, so a size of 0 alone does not show
    // that the member was sent.
    return found && found->IsArray() ? found->Size() : 0;
}

class ContentRoadsTest : public DemoServerTest {
protected:
    rapidjson::Document ask(int command, const std::string& json) {
        return answerOf(postBf(command, json));
    }
    // The page goes out as startNum. The paging test asks for one diary at a time, where page
    // number and offset are the same.
    rapidjson::Document diariesOf(int owner, int viewer = 57, int page = 0, int size = 10) {
        return ask(Cmd::kDiaries, R"({"userId":)" + std::to_string(owner) + R"(,"lookUser":)" +
                                      std::to_string(viewer) + R"(,"startNum":)" +
                                      std::to_string(page) + R"(,"num":)" + std::to_string(size) +
                                      "}");
    }
    rapidjson::Document publish(const std::string& json, const std::string& photo) {
        // The boundary has to be the same in the body and in the Content-Type, and must not occur
        // as a delimiter inside the JSON or the photo.
        const std::string boundary = "4711";
        return answerOf(post(std::string(kResultPath) + "userUploadShow",
                             std::to_string(Cmd::kUploadDiary),
                             clientMultipartBody(boundary, json, photo),
                             "multipart/form-data; boundary=" + boundary));
    }
};

TEST_F(ContentRoadsTest, APublishedDiaryComesFirstWithItsPhotoAndGarmentsAndCanBeDeleted) {
    const rapidjson::Document before = diariesOf(57);
    // Stops the test if the list does not start at 2, since the later counts of 3 and 2 build on
    // it.
    ASSERT_EQ(sizeOf(before, "/wearDiary"), 2u);

    const rapidjson::Document published =
        publish(R"({"userId":57,"appId":"2003,2001","commentContent":"新的一天"})", kPng);
    ASSERT_EQ(responseCode(published), 1) << text(published, "/responseMsg");

    const rapidjson::Document after = diariesOf(57);
    ASSERT_EQ(sizeOf(after, "/wearDiary"), 3u);
    EXPECT_EQ(text(after, "/wearDiary/0/demand"), "新的一天");
    EXPECT_EQ(text(after, "/wearDiary/0/date"), "今天");
    EXPECT_EQ(text(after, "/userInfo/0/nick_name"), "小雅");
    EXPECT_EQ(sizeOf(after, "/wearDiary/0/GoGe"), 2u);
    EXPECT_EQ(number(after, "/wearDiary/0/GoGe/0/apparelId"), 2003) << "in choice order";
    EXPECT_EQ(text(after, "/wearDiary/0/GoGe/0/imageUrl"),
              server().pictureUrl("garment-skirt-1.png"));
    const std::string orderId = text(after, "/wearDiary/0/orderId");
    EXPECT_EQ(text(after, "/wearDiary/0/GoGe/1/orderId"), orderId);

    // The photo is served where the diary says.
    const std::string photo = text(after, "/wearDiary/0/collocationImageUrl");
    // rfind() with position 0 is a starts-with test. The base URL is then cut off, as the client
    // takes only the path.
    ASSERT_EQ(photo.rfind(server().baseUrl() + "/images/", 0), 0u) << photo;
    const auto picture = client().Get(photo.substr(server().baseUrl().size()).c_str());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->body, kPng);

    const rapidjson::Document detail =
        ask(Cmd::kDiaryDetail, R"({"orderId":")" + orderId + R"(","lookUser":57})");
    EXPECT_EQ(text(detail, "/wearDiaryDetail/demand"), "新的一天");

    EXPECT_EQ(number(ask(Cmd::kDeleteDiary, R"({"orderId":")" + orderId + R"("})"), "/isDele"), 1);
    // With the published diary gone, the first row is an older one, and asking for the deleted
    // order id is refused.
    const rapidjson::Document gone = diariesOf(57);
    EXPECT_EQ(sizeOf(gone, "/wearDiary"), 2u);
    EXPECT_NE(text(gone, "/wearDiary/0/orderId"), orderId);
    EXPECT_EQ(
        responseCode(ask(Cmd::kDiaryDetail, R"({"orderId":")" + orderId + R"(","lookUser":57})")),
        0);
}

TEST_F(ContentRoadsTest, PublishingIsRefusedForStrangersBadGarmentsAndNonPictures) {
    struct Row {
        const char* json;
        std::string photo;
    };
    // One fault per row: an unknown user, a garment id that is not a number, an unknown garment,
    // and a photo that starts like a GIF instead of a PNG.
    const Row rows[] = {
        {R"({"userId":999,"appId":"2001","commentContent":"c"})", kPng},
        {R"({"userId":57,"appId":"2001,x","commentContent":"c"})", kPng},
        {R"({"userId":57,"appId":"4242","commentContent":"c"})", kPng},
        {R"({"userId":57,"appId":"2001","commentContent":"c"})", "GIF89a"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(responseCode(publish(row.json, row.photo)), 0) << row.json;
    }
    EXPECT_EQ(sizeOf(diariesOf(57), "/wearDiary"), 2u) << "nothing was published";
    // No photo and no garment: still a diary.
    EXPECT_EQ(responseCode(publish(R"({"userId":57,"appId":"","commentContent":""})", "")), 1);
    // The member is present but empty; were it left out, text() would give "(none)" and the check
    // would fail.
    EXPECT_EQ(text(diariesOf(57), "/wearDiary/0/collocationImageUrl"), "");
}

TEST_F(ContentRoadsTest, DiaryPagesAndFlowersFollowTheViewer) {
    // With one row per page, pages 0 and 1 give two different diaries and page 2 is past the end,
    // so owner 1001 has exactly two.
    const rapidjson::Document first = diariesOf(1001, 57, 0, 1);
    ASSERT_EQ(sizeOf(first, "/wearDiary"), 1u);
    EXPECT_EQ(number(first, "/userInfo/0/userType"), 1);
    const rapidjson::Document second = diariesOf(1001, 57, 1, 1);
    ASSERT_EQ(sizeOf(second, "/wearDiary"), 1u);
    EXPECT_NE(text(first, "/wearDiary/0/orderId"), text(second, "/wearDiary/0/orderId"));
    EXPECT_EQ(sizeOf(diariesOf(1001, 57, 2, 1), "/wearDiary"), 0u);
    EXPECT_EQ(sizeOf(diariesOf(4242), "/userInfo"), 0u) << "nobody's diaries";

    const std::string orderId = text(first, "/wearDiary/0/orderId");
    // Read from the answer instead of written down, so the checks below hold for whatever count
    // the data starts with.
    const int flowers = number(first, "/wearDiary/0/followers");
    const rapidjson::Document given =
        ask(Cmd::kGiveFlower, R"({"orderId":")" + orderId + R"(","userId":57})");
    ASSERT_EQ(responseCode(given), 1);
    EXPECT_EQ(number(given, "/flowersCount"), flowers + 1);
    EXPECT_EQ(
        responseCode(ask(Cmd::kGiveFlower, R"({"orderId":")" + orderId + R"(","userId":57})")), 0)
        << "one flower per user";
    const rapidjson::Document seen = diariesOf(1001, 57, 0, 1);
    EXPECT_EQ(number(seen, "/wearDiary/0/followers"), flowers + 1);
    EXPECT_EQ(number(seen, "/wearDiary/0/isSend"), 1);
    EXPECT_EQ(number(diariesOf(1001, 1002, 0, 1), "/wearDiary/0/isSend"), 0) << "another viewer";
}

TEST_F(ContentRoadsTest, SearchMatchesTheStartOfNamesOfOneKindPageByPage) {
    struct Row {
        int type;
        const char* value;
        int pageNo;
        int pageSize;
        std::vector<int> ids;
    };
    // Pages 0 and 1 both mean the first page: "林" of type 1 has the hits 1001 and 1006, so with
    // one hit per page 1001 is on page 1, 1006 on page 2 and page 3 is empty. The type separates
    // the kinds: the same "林" as type 2 finds 2001.
    const Row rows[] = {
        {1, "林", 0, 5, {1001, 1006}}, {1, "林", 1, 1, {1001}}, {1, "林", 2, 1, {1006}},
        {1, "林", 3, 1, {}},           {2, "林", 0, 5, {2001}}, {2, "苏", 0, 5, {2002}},
        {3, "小", 0, 5, {57, 1005}},   {3, "青", 0, 5, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.value) + " " + std::to_string(row.type) + " page " +
                     std::to_string(row.pageNo));
        const rapidjson::Document answer = ask(
            Cmd::kSearch, R"({"type":)" + std::to_string(row.type) + R"(,"pageNo":)" +
                              std::to_string(row.pageNo) + R"(,"pageSize":)" +
                              std::to_string(row.pageSize) + R"(,"value":")" + row.value + R"("})");
        // A search without hits still answers 1, unlike the refused queries below. The assert also
        // guards the read of searchList, as rapidjson needs the member to exist.
        ASSERT_EQ(responseCode(answer), 1);
        std::vector<int> ids;
        for (const auto& hit : answer["searchList"].GetArray()) ids.push_back(hit["id"].GetInt());
        EXPECT_EQ(ids, row.ids);
    }
    // Refused in turn: a type outside the three used above, an empty search text and a negative
    // page.
    for (const char* bad : {R"({"type":4,"pageNo":0,"pageSize":5,"value":"林"})",
                            R"({"type":1,"pageNo":0,"pageSize":5,"value":""})",
                            R"({"type":1,"pageNo":-1,"pageSize":5,"value":"林"})"})
        EXPECT_EQ(responseCode(ask(Cmd::kSearch, bad)), 0) << bad;
}

TEST_F(ContentRoadsTest, MessagesAreReadAndDeletedAndTheCountsFollow) {
    const rapidjson::Document counts = ask(Cmd::kMessageCounts, R"({"userId":"57"})");
    const int unreadOrders = number(counts, "/myColMsgCount");
    // At least one has to be unread, or the drop by one further down could not be seen.
    ASSERT_GT(unreadOrders, 0);
    const auto badge = [this] {
        return number(ask(Cmd::kPlatformProfile, R"({"id":57})"), "/data/msgNum");
    };
    const int unread = badge();
    EXPECT_EQ(unread, unreadOrders + number(counts, "/myAccountMsgCount") +
                          number(counts, "/mySystemMsgCount"))
        << "the my page counts every unread message";
    // The user starts with 7 messages: 5 on this page and 2 on page 2.
    const rapidjson::Document page =
        ask(Cmd::kMessages, R"({"userId":57,"pageNo":0,"pageSize":5})");
    ASSERT_EQ(sizeOf(page, "/sysInfoList/list"), 5u);
    EXPECT_EQ(sizeOf(ask(Cmd::kMessages, R"({"userId":57,"pageNo":2,"pageSize":5})"),
                     "/sysInfoList/list"),
              2u)
        << "the page after page 0 is page 2";
    const int newest = number(page, "/sysInfoList/list/0/id");
    // The newest message must be unread and of type 1, the kind that myColMsgCount counts, for
    // that count to fall when it is read.
    ASSERT_EQ(number(page, "/sysInfoList/list/0/status"), 0);
    ASSERT_EQ(number(page, "/sysInfoList/list/0/type"), 1);

    // Asking for the detail is what marks the message as read; the status, the count and the badge
    // below all depend on this call.
    const rapidjson::Document detail =
        ask(Cmd::kMessageDetail, R"({"userId":57,"id":)" + std::to_string(newest) + "}");
    EXPECT_NE(text(detail, "/sysInfoMsg"), "(none)");
    EXPECT_EQ(number(ask(Cmd::kMessages, R"({"userId":57,"pageNo":0,"pageSize":1})"),
                     "/sysInfoList/list/0/status"),
              1);
    EXPECT_EQ(number(ask(Cmd::kMessageCounts, R"({"userId":"57"})"), "/myColMsgCount"),
              unreadOrders - 1);
    EXPECT_EQ(badge(), unread - 1) << "the my page follows";
    EXPECT_EQ(number(ask(Cmd::kMessageCounts, R"({"userId":"1001"})"), "/myColMsgCount"),
              unreadOrders)
        << "another user's messages are his own";

    // Ids travel as one comma-separated text. Two of the 7 messages are deleted here, which leaves
    // 5 although the page asked for next has room for 10.
    ASSERT_EQ(responseCode(ask(Cmd::kDeleteMessages,
                               R"({"userId":57,"id":")" + std::to_string(newest) + R"(,506"})")),
              1);
    EXPECT_EQ(sizeOf(ask(Cmd::kMessages, R"({"userId":57,"pageNo":0,"pageSize":10})"),
                     "/sysInfoList/list"),
              5u);
    EXPECT_EQ(responseCode(
                  ask(Cmd::kMessageDetail, R"({"userId":57,"id":)" + std::to_string(newest) + "}")),
              0);
    EXPECT_EQ(responseCode(ask(Cmd::kDeleteMessages, R"({"userId":57,"id":"5x"})")), 0);
}

TEST_F(ContentRoadsTest, ABookingBecomesAPaidPhotoOrderThatIsCancelledOrDeleted) {
    // startNum is an offset here: starting at row 10 of 12 leaves 2, fewer than the 5 asked for.
    const rapidjson::Document city =
        ask(Cmd::kCityShadows, R"({"cityId":1,"startNum":10,"num":5})");
    ASSERT_EQ(sizeOf(city, "/shadowList"), 2u) << "twelve in the city";
    EXPECT_EQ(
        sizeOf(ask(Cmd::kCityShadows, R"({"cityId":3,"startNum":0,"num":10})"), "/shadowList"), 0u);

    const rapidjson::Document booked =
        ask(Cmd::kShadowOrder, R"({"userId":57,"shadowId":3002,"count":3,"weixin":"xiaoya"})");
    ASSERT_EQ(responseCode(booked), 1) << text(booked, "/responseMsg");
    const std::string orderId = text(booked, "/orderId");
    const rapidjson::Document detail =
        ask(Cmd::kMyOrderDetail, R"({"userId":57,"orderId":")" + orderId + R"("})");
    EXPECT_EQ(number(detail, "/orderType"), 8);
    EXPECT_EQ(text(detail, "/ordresInfo/orderId"), orderId);
    EXPECT_EQ(text(detail, "/ordresInfo/cusname"), "小光");
    EXPECT_EQ(number(detail, "/ordresInfo/number"), 3);
    EXPECT_EQ(number(detail, "/ordresInfo/status"), 0);
    // The booking was for a count of 3, so the price is three times the cost of one.
    EXPECT_EQ(rapidjson::Pointer("/ordresInfo/price").Get(detail)->GetDouble(),
              3 * rapidjson::Pointer("/ordresInfo/cost").Get(detail)->GetDouble());
    EXPECT_EQ(number(ask(Cmd::kMyOrderDetail, R"({"userId":57,"orderId":"DP201506010001"})"),
                     "/orderType"),
              9)
        << "other orders keep their answer";
    // The list filter has its own numbers: status 1 asks for unpaid orders, while the detail of
    // the same order says status 0.
    const rapidjson::Document unpaid =
        ask(Cmd::kMyOrders, R"({"userId":57,"status":1,"pageNo":0,"pageSize":20})");
    EXPECT_EQ(text(unpaid, "/OrdersList/0/orderId"), orderId) << "the newest unpaid order";
    EXPECT_EQ(number(unpaid, "/OrdersList/0/orderType"), 8);
    const rapidjson::Document others =
        ask(Cmd::kMyOrders, R"({"userId":58,"status":0,"pageNo":0,"pageSize":20})");
    for (const auto& row : rapidjson::Pointer("/OrdersList").Get(others)->GetArray())
        EXPECT_NE(row["orderId"].GetString(), orderId) << "another user's list";

    // Type 1 cancels and moves the order to status 10, after which a second cancel is refused.
    // Type 2 further down deletes the order, and is accepted for one already cancelled.
    EXPECT_EQ(number(ask(Cmd::kOrderChange,
                         R"({"orderId":")" + orderId + R"(","type":1,"reason":"取消订单"})"),
                     "/orderMsg"),
              1);
    EXPECT_EQ(number(ask(Cmd::kMyOrderDetail, R"({"userId":57,"orderId":")" + orderId + R"("})"),
                     "/ordresInfo/status"),
              10);
    EXPECT_EQ(responseCode(ask(Cmd::kOrderChange,
                               R"({"orderId":")" + orderId + R"(","type":1,"reason":"取消订单"})")),
              0)
        << "cancelled once";
    EXPECT_EQ(number(ask(Cmd::kOrderChange,
                         R"({"orderId":")" + orderId + R"(","type":2,"reason":"删除订单"})"),
                     "/orderMsg"),
              1);
    EXPECT_EQ(
        responseCode(ask(Cmd::kMyOrderDetail, R"({"userId":57,"orderId":")" + orderId + R"("})")),
        0)
        << "gone: no such order any more";

    // A booking waits in the platform's ledger; once the payment page took its money it is paid
    // and can no longer be cancelled.
    const rapidjson::Document paying =
        ask(Cmd::kShadowOrder, R"({"userId":57,"shadowId":3003,"count":1,"weixin":"xiaoya"})");
    const std::string paidId = text(paying, "/orderId");
    ASSERT_TRUE(server().state().account().ledger().order(paidId));
    EXPECT_FALSE(server().state().account().ledger().isPaid(paidId));
    // Requesting this page is what pays the order: the ledger says unpaid before it, and the order
    // has status 1 after it.
    const std::string pageUrl = server().payFaceUrl() + "?orderId=" + paidId;
    const auto page = client().Get(pageUrl.substr(server().baseUrl().size()).c_str());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(number(ask(Cmd::kMyOrderDetail, R"({"userId":57,"orderId":")" + paidId + R"("})"),
                     "/ordresInfo/status"),
              1);
    EXPECT_EQ(responseCode(ask(Cmd::kOrderChange,
                               R"({"orderId":")" + paidId + R"(","type":1,"reason":"取消订单"})")),
              0);

    // Refused in turn: an unknown user, an unknown shadow id, a count of 0 and an empty weixin.
    for (const char* bad : {R"({"userId":999,"shadowId":3002,"count":3,"weixin":"w"})",
                            R"({"userId":57,"shadowId":4242,"count":3,"weixin":"w"})",
                            R"({"userId":57,"shadowId":3002,"count":0,"weixin":"w"})",
                            R"({"userId":57,"shadowId":3002,"count":3,"weixin":""})"})
        EXPECT_EQ(responseCode(ask(Cmd::kShadowOrder, bad)), 0) << bad;
}

}  // namespace
}  // namespace demotest

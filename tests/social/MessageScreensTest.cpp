/*
 * Tests the message list and the message detail, mostly with prepared answers and once against the
 * demo server. Opening the list sends a request for page 0, and openCentre() answers it; after
 * that a test scrolls, taps or deletes and compares the rows and the next request. The list's top
 * button has two roles, select all and delete, and isSelectAllMode() tells which one the next tap
 * has. Screens are replaced as the tests move between them, so pointers to views and rows have to
 * be fetched again after a change of screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventCenter.h"
#include "app/ViewManger.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"
#include "protocol/MsgCountInfo.h"
#include "protocol/MyMsgHandler.h"
#include "protocol/NetHttp.h"
#include "social/MessageInfoView.h"
#include "social/MessageView.h"
#include "support/ScreenFixture.h"
#include "tools/demo-server/DemoServer.h"

namespace {

constexpr int kUser = 57;

// Type 0 is a system message, other types are not. Status 0 is unread and 1 is read.
struct Message {
    int id;
    int type;
    int status;
};

// The day comes from the id, id % 9 + 1, which stays between 1 and 9 and so fits behind the fixed
// "0": id 1 gives 2015-06-02 and id 9 gives 2015-06-01. No messages give an empty list in a
// successful answer.
std::string page(const std::vector<Message>& messages) {
    std::string list;
    for (const Message& m : messages) {
        list += (list.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(m.id) +
                R"(,"createDate":"2015-06-0)" + std::to_string(m.id % 9 + 1) +
                R"(","message":"text )" + std::to_string(m.id) + R"(","type":)" +
                std::to_string(m.type) + R"(,"status":)" + std::to_string(m.status) + "}";
    }
    return R"({"responseCode":1,"sysInfoList":{"list":[)" + list + "]}}";
}

// Unread messages with consecutive ids. Ranges that overlap repeat ids, which the paging test
// uses.
std::vector<Message> numbered(int first, int count, int type = 1) {
    std::vector<Message> messages;
    for (int id = first; id < first + count; ++id) messages.push_back({id, type, 0});
    return messages;
}

class MessageScreensTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Comes before a screen is opened, because the requests carry this user's id.
        logIn(kUser);
    }
    // Answers the request for page 0 that opening sends. An empty vector leads to the "no
    // messages" panel instead of rows.
    MessageView* openCentre(const std::vector<Message>& first) {
        auto* centre = openAs<MessageView>(ViewId::MessageView);
        if (centre) {
            EXPECT_TRUE(answer(Cmd::kMessages, page(first)));
        }
        return centre;
    }
    void scrollToBottom(tv::ScrollView* list) {
        list->jumpToBottom();
        // Computed from the list itself, so the drag starts inside it wherever the layout puts it.
        const tv::Vec2 centre = list->convertToWorldSpace(
            tv::Vec2(list->contentSize().width / 2, list->contentSize().height / 2));
        drag(centre, tv::Vec2(0, 100));
    }
};

TEST_F(MessageScreensTest, RowsShowDateStateAndTextAndAnEmptyFirstPageSaysSo) {
    MessageView* centre = openCentre({{1, 0, 0}, {2, 1, 1}});
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(
        requestMembers(Cmd::kMessages),
        (std::map<std::string, std::string>{{"userId", "57"}, {"pageNo", "0"}, {"pageSize", "5"}}));
    tv::Widget* system = centre->rowOf(1);
    tv::Widget* order = centre->rowOf(2);
    ASSERT_NE(system, nullptr);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(textAt(system, "Label_name"), "2015-06-02(系统消息)  未读");
    EXPECT_EQ(textAt(order, "Label_name"), "2015-06-03  已读");
    EXPECT_FALSE(findWidget(system, "Image_tu")->isVisible()) << "system messages have no box";
    EXPECT_TRUE(findWidget(order, "Image_tu")->isVisible());
    EXPECT_EQ(textAt(order, "Label_mingyan"), "text 2");
    ASSERT_TRUE(tapIn(order, "Label_mingyan"));
    EXPECT_EQ(currentId(), ViewId::MessageInfoView);
    // The tapped row passes its message id on to the detail screen.
    EXPECT_EQ(current()->value().asInt(), 2);

    ASSERT_NE(openCentre({}), nullptr);
    EXPECT_TRUE(widgetAt("Panel_shanchuchenggong")->isVisible());
    EXPECT_TRUE(widgetAt("Panel_shanchuchenggong/Label_xiaoxi")->isVisible());
    // The panel also serves as the notice after a deletion; this picture belongs to that use and
    // has to stay hidden for an empty list.
    EXPECT_FALSE(widgetAt("Panel_shanchuchenggong/Image_shanchu")->isVisible());
}

// Page 0 is asked for on opening and scrolling goes on with 2, so page 1 is not requested here.
TEST_F(MessageScreensTest, PagesAreAskedZeroThenTwoThenThreeAndOnceEach) {
    MessageView* centre = openCentre(numbered(1, 5));
    ASSERT_NE(centre, nullptr);
    std::vector<std::string> asked;
    // The first five rows are 1 to 5. The two rounds add 6 to 10 and 11 to 15, which makes the 15
    // rows expected below.
    int next = 6;
    for (int round = 0; round < 2; ++round) {
        scrollToBottom(centre->list());
        asked.push_back(requestMember(Cmd::kMessages, "pageNo"));
        const size_t before = sent().count();
        scrollToBottom(centre->list());
        EXPECT_EQ(sent().count(), before) << "no second ask before the answer";
        ASSERT_TRUE(answer(Cmd::kMessages, page(numbered(next, 5))));
        next += 5;
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(centre->rowCount(), 15);
    // A page of messages shown already adds nothing, and paging stops there.
    scrollToBottom(centre->list());
    ASSERT_TRUE(answer(Cmd::kMessages, page(numbered(11, 5))));
    EXPECT_EQ(centre->rowCount(), 15);
    // Ids 11 to 15 were repeats, so no row was added since the last request and another scroll
    // must not send one.
    const size_t stopped = sent().count();
    scrollToBottom(centre->list());
    EXPECT_EQ(sent().count(), stopped);
}

TEST_F(MessageScreensTest, SelectAllMarksEveryRowAndTheConfirmationDeletesThem) {
    MessageView* centre = openCentre({{3, 0, 0}, {4, 1, 0}, {5, 2, 1}});
    ASSERT_NE(centre, nullptr);
    EXPECT_TRUE(centre->isSelectAllMode());
    // In select-all mode this tap marks the rows and turns the button into delete; the second tap
    // then opens the confirmation and sends nothing yet.
    ASSERT_TRUE(tap("Panel_daohang/Button_4"));
    EXPECT_EQ(centre->getIds(), "3,4,5") << "system messages too";
    EXPECT_FALSE(centre->isSelectAllMode());
    ASSERT_TRUE(tap("Panel_daohang/Button_4"));
    ASSERT_TRUE(widgetAt("Panel_main4")->isVisible());
    ASSERT_TRUE(tap("Panel_main4/Panel_kuang/Label_queding"));
    EXPECT_EQ(requestMember(Cmd::kDeleteMessages, "id"), "3,4,5");
    EXPECT_FALSE(widgetAt("Panel_main4")->isVisible());
    // The button goes back to select-all as soon as the deletion is confirmed, before the server
    // has answered.
    EXPECT_TRUE(centre->isSelectAllMode());

    ASSERT_TRUE(answer(Cmd::kDeleteMessages, R"({"responseCode":1})"));
    EXPECT_EQ(centre->rowCount(), 0);
    EXPECT_TRUE(widgetAt("Panel_shanchuchenggong/Image_shanchu")->isVisible());
    EXPECT_EQ(requestMember(Cmd::kMessages, "pageNo"), "0") << "the list starts again";
    // The success notice takes itself away; 3.2 s is enough for that.
    stepFor(3.2f);
    EXPECT_FALSE(widgetAt("Panel_shanchuchenggong")->isVisible());
}

TEST_F(MessageScreensTest, ATapInSelectAllModeStartsASelectionOfItsOwn) {
    MessageView* centre = openCentre({{6, 1, 0}, {7, 1, 0}, {8, 0, 0}});
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(tapIn(centre->rowOf(7), "Image_tu"));
    EXPECT_EQ(centre->getIds(), "7");
    EXPECT_FALSE(centre->isSelectAllMode());
    ASSERT_TRUE(tapIn(centre->rowOf(6), "Label_name"));
    // Row 7 was tapped first, but the ids come in the order of the list, not of the taps.
    EXPECT_EQ(centre->getIds(), "6,7");
    // Unselecting the last one puts the button back in select-all mode.
    ASSERT_TRUE(tapIn(centre->rowOf(6), "Image_tu"));
    ASSERT_TRUE(tapIn(centre->rowOf(7), "Image_tu"));
    EXPECT_EQ(centre->getIds(), "");
    EXPECT_TRUE(centre->isSelectAllMode());
    // Select-all, and a deletion the server refuses.
    ASSERT_TRUE(tap("Panel_daohang/Button_4"));
    ASSERT_TRUE(tap("Panel_daohang/Button_4"));
    ASSERT_TRUE(tap("Panel_main4/Panel_kuang/Label_queding"));
    ASSERT_TRUE(answer(Cmd::kDeleteMessages, R"({"responseCode":0,"responseMsg":"no"})"));
    EXPECT_EQ(centre->getIds(), "6,7,8") << "a failed deletion leaves the marks";
    EXPECT_TRUE(centre->isSelectAllMode());
    // After the refusal the marks on 6, 7 and 8 remain although the button is in select-all mode.
    // A tap in that mode drops the marks of the other rows and flips the tapped one, so 7 goes off
    // and nothing is left; the next tap marks 7 alone.
    ASSERT_TRUE(tapIn(centre->rowOf(7), "Image_tu"));
    EXPECT_EQ(centre->getIds(), "") << "7 was marked: it flips off, and nothing is left";
    EXPECT_TRUE(centre->isSelectAllMode());
    ASSERT_TRUE(tapIn(centre->rowOf(7), "Image_tu"));
    EXPECT_EQ(centre->getIds(), "7");
}

// The my page's counts share the event name of the message page; they never reach the list.
TEST_F(MessageScreensTest, TheCountAnswerNeverReachesTheMessageList) {
    MessageView* centre = openCentre({{9, 1, 0}});
    ASSERT_NE(centre, nullptr);
    NetHttp::getInstance()->queryMyMsgAll("57");
    ASSERT_TRUE(answer(
        Cmd::kMessageCounts,
        R"({"responseCode":1,"myColMsgCount":3,"myAccountMsgCount":1,"mySystemMsgCount":2})"));
    EXPECT_EQ(centre->rowCount(), 1);
    // A listener of the counts hears them, and not a page.
    int counts = 0;
    // The listener holds a reference to the local counts, so it has to be removed before the test
    // ends.
    EventCenter::getInstance()->listen(
        MyMsgHandler::kMsgCounts,
        [&counts](std::unique_ptr<MsgCountInfo> info) { counts = info->myColMsgCount; });
    ASSERT_TRUE(answer(
        Cmd::kMessageCounts,
        R"({"responseCode":1,"myColMsgCount":3,"myAccountMsgCount":1,"mySystemMsgCount":2})"));
    EXPECT_EQ(counts, 3);
    // Sends a message request directly, to check the opposite direction: a page of messages must
    // leave the counts at 3.
    NetHttp::getInstance()->queryMessage(kUser, 0, 5);
    ASSERT_TRUE(answer(Cmd::kMessages, page({{10, 1, 0}})));
    EXPECT_EQ(counts, 3);
    // Removes the counts listener although it names the other event, because the two events share
    // one name.
    EventCenter::getInstance()->removeListener(MyMsgHandler::kMyAllMsg);
}

TEST_F(MessageScreensTest, TheDetailShowsItsMessageAndDeletesANonSystemOne) {
    // Puts the list into the history first, so that the deletion below has a screen to return to.
    ViewManger::getInstance()->showView(ViewId::MessageView);
    auto* detail = openAs<MessageInfoView>(ViewId::MessageInfoView, tv::Value(12));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(requestMember(Cmd::kMessageDetail, "id"), "12");
    // Hidden until the answer tells the type, since a system message must not offer deletion.
    EXPECT_FALSE(widgetAt("Panel_daohang/Button_4")->isVisible());
    // The screen was opened for 12 and this answer is about 13, so its text must not appear.
    ASSERT_TRUE(
        answer(Cmd::kMessageDetail,
               R"({"responseCode":1,"id":13,"datetime":"d","type":1,"sysInfoMsg":"other"})"));
    EXPECT_EQ(textAt("Panel_1/Label_mingyan"), "") << "an answer about another message";
    ASSERT_TRUE(answer(
        Cmd::kMessageDetail,
        R"({"responseCode":1,"id":12,"datetime":"2015-06-01","type":1,"sysInfoMsg":"全文"})"));
    EXPECT_EQ(textAt("Panel_1/Label_mingyan"), "全文");
    EXPECT_EQ(textAt("Panel_1/Label_name"), "2015-06-01");
    ASSERT_TRUE(tap("Panel_daohang/Button_4"));
    ASSERT_TRUE(tap("Panel_main4/Panel_kuang/Label_queding"));
    EXPECT_EQ(requestMember(Cmd::kDeleteMessages, "id"), "12");
    ASSERT_TRUE(answer(Cmd::kDeleteMessages, R"({"responseCode":1})"));
    EXPECT_EQ(currentId(), ViewId::MessageView);
    // Back on the list, the messages are asked for again from page 0, so the deleted one is not
    // shown from old data.
    EXPECT_EQ(requestMember(Cmd::kMessages, "pageNo"), "0");

    // A system message has no delete button.
    ASSERT_NE(open(ViewId::MessageInfoView, tv::Value(14)), nullptr);
    ASSERT_TRUE(answer(Cmd::kMessageDetail,
                       R"({"responseCode":1,"id":14,"datetime":"d","type":0,"sysInfoMsg":"s"})"));
    EXPECT_FALSE(widgetAt("Panel_daohang/Button_4")->isVisible());
}

TEST_F(MessageScreensTest, OverLoopbackReadingAMessageLowersTheUnreadCount) {
    useDemoServer();
    ASSERT_NE(open(ViewId::MessageView), nullptr);
    settle();
    auto* centre = ViewManger::getInstance()->getCurrViewAs<MessageView>();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->rowCount(), 5);
    // Read on the server before the message is opened, as the starting value for the comparison
    // below.
    const int unread = demoServer().state().content().messages.unread(kUser).orders;
    tv::Widget* newest = centre->rowOf(507);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(textAt(newest, "Label_name"), "2015-06-02 18:20  未读");
    ASSERT_TRUE(tapIn(newest, "Label_mingyan"));
    settle();
    EXPECT_NE(textAt("Panel_1/Label_mingyan"), "");
    // Asking for the detail is what marks the message as read on the server, so the count drops by
    // exactly one.
    EXPECT_EQ(demoServer().state().content().messages.unread(kUser).orders, unread - 1);
    pressBack();
    settle();
    // Going back leads to a newly loaded list, so view and row are looked up again; the earlier
    // pointers may be dangling.
    centre = ViewManger::getInstance()->getCurrViewAs<MessageView>();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(textAt(centre->rowOf(507), "Label_name"), "2015-06-02 18:20  已读");
}

}  // namespace

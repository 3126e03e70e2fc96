/*
 * Drives the search page by keystrokes and taps and checks its rows, its messages and the history
 * it stores. Text goes through ImeDispatcher to the focused field, a search request leaves, and
 * the answer written by hits() fills one list per kind, enters SearchHistory in KeyValueStore and
 * is reported with kRecordSearch. openSearch() has to come before type(), because it also taps the
 * field; without focus the text has no target. Tests that care about stored names save or load
 * SearchHistory directly, outside the page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttpRequest.h"
#include "social/SearchHistory.h"
#include "social/SearchPageView.h"
#include "support/ScreenFixture.h"

namespace {

// One search result; kind 1 is a stylist, 2 a celebrity and 3 a user, and 7 serves as an unknown
// one.
struct Hit {
    int kind;
    int id;
    std::string name;
    std::string nick;
};

// Names go in unescaped. The fixed figures show how numbers are formatted: price 30.9 is shown as
// 30, cut off, while avgScore 4.567 is shown as 4.57, rounded.
std::string hitJson(const Hit& hit) {
    return R"({"userType":)" + std::to_string(hit.kind) + R"(,"id":)" + std::to_string(hit.id) +
           R"(,"photo":"http://img.test/p)" + std::to_string(hit.id) + R"(.png","name":")" +
           hit.name + R"(","nick_name":")" + hit.nick +
           R"(","fansCount":12,"buyCount":3,"price":30.9,"avgScore":4.567,"slogan":"s",)"
           R"("majorStyle":"韩系","guanzhuCount":4,"colCount":2,"apparelCount":18})";
}

std::string hits(const std::vector<Hit>& list) {
    std::string body;
    for (const Hit& hit : list) body += (body.empty() ? "" : ",") + hitJson(hit);
    return R"({"responseCode":1,"responseMsg":"","searchList":[)" + body + "]}";
}

class SearchPageViewTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        standIn({ViewId::ChuanDaView, ViewId::DarenConceptStoreView, ViewId::ChuanDaRijiView});
    }

    SearchPageView* openSearch() {
        auto* search = openAs<SearchPageView>(ViewId::SearchPageView);
        if (search) tap("Image_sousuolan/TextField_sousuo");
        return search;
    }
    static void type(const std::string& text) {
        tv::ImeDispatcher::getInstance()->insertText(text);
    }
    // Takes away one character, not one byte: two calls empty a field holding 林青.
    static void erase() { tv::ImeDispatcher::getInstance()->deleteBackward(); }

    // The indexes of the searches sent, oldest first.
    std::vector<size_t> searches() const {
        // Positions in the sender's list, which holds requests of other commands too; with them a
        // test can answer a chosen search out of order.
        std::vector<size_t> indexes;
        for (size_t i = 0; i < sent().count(); ++i)
            if (sent().request(i).mainCMD() == Cmd::kSearch) indexes.push_back(i);
        return indexes;
    }
    // Asks the current page and reads the list of the given kind, whichever tab is chosen. No
    // page, no list and no rows each give an empty result.
    std::vector<std::string> rowNames(int kind) {
        std::vector<std::string> names;
        auto* search = ViewManger::getInstance()->getCurrViewAs<SearchPageView>();
        tv::ScrollView* list = search ? search->listOf(kind) : nullptr;
        if (!list) return names;
        for (tv::Node* row : list->getChildren()) names.push_back(textAt(row, "Label_name"));
        return names;
    }
    // Reads the store and not the page. A history has a fixed number of slots, and type 0 marks an
    // unused one.
    static std::vector<std::string> storedNames() {
        std::vector<std::string> names;
        const auto history = SearchHistory::load();
        if (!history) return names;
        for (const auto& entry : history->entries())
            if (entry.type != 0) names.push_back(entry.name);
        return names;
    }
};

TEST_F(SearchPageViewTest, EnteringShowsHotPersonsAndTheStoredHistory) {
    // Saved before the page opens, because the page takes the history over on entering; the name
    // added last is listed first.
    SearchHistory stored;
    stored.add(SearchPageView::kStylist, "林青");
    stored.add(SearchPageView::kUser, "小雅");
    ASSERT_TRUE(stored.save());
    SearchPageView* search = openSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(commands(), (std::vector<int>{Cmd::kHotSearches}));
    EXPECT_EQ(requestMember(Cmd::kHotSearches, "reqTop"), "1");
    EXPECT_EQ(search->kind(), SearchPageView::kCelebrity);
    EXPECT_EQ(textAt("Image_sousuolan/Label_sousuo"), "搜索名人");
    // History rows: newest first, 90 apart.
    auto* history = dynamic_cast<tv::ScrollView*>(widgetAt("Panel_sousuojilu/ScrollView_18"));
    ASSERT_NE(history, nullptr);
    std::vector<std::string> shown;
    for (tv::Node* row : history->getChildren()) {
        auto* widget = dynamic_cast<tv::Widget*>(row);
        if (widget && widget->isVisible()) shown.push_back(textAt(widget, "Label_name"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"小雅", "林青"}));

    // Eight slots at most; a celebrity shows by name, others by nickname.
    std::string people;
    // Nine persons for eight slots. searchType is i % 2 + 1, so person 1 is a celebrity shown as
    // n1 and person 2 a stylist shown as k2.
    for (int i = 1; i <= 9; ++i) {
        people += std::string(i > 1 ? "," : "") + R"({"userId":)" + std::to_string(i) +
                  R"(,"name":"n)" + std::to_string(i) + R"(","nick_name":"k)" + std::to_string(i) +
                  R"(","searchCounts":1,"searchType":)" + std::to_string(i % 2 + 1) + "}";
    }
    ASSERT_TRUE(answer(Cmd::kHotSearches, R"({"responseCode":1,"topPerson":[)" + people + "]}"));
    for (int i = 1; i <= 8; ++i) {
        tv::Widget* slot = widgetAt("Panel_name/Image_" + std::to_string(i));
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->isVisible()) << i;
        EXPECT_EQ(textAt(slot, "Label_name"), (i % 2 + 1 == 2 ? "n" : "k") + std::to_string(i));
    }
    // A hot person of another kind searches that kind, ten at a time.
    ASSERT_TRUE(tap("Panel_name/Image_2"));
    // Person 2 is a stylist, so type is 1 although the page stands on celebrities, and the page
    // size is 10 where typing asks for 5.
    EXPECT_EQ(requestMembers(Cmd::kSearch),
              (std::map<std::string, std::string>{
                  {"type", "1"}, {"pageNo", "0"}, {"pageSize", "10"}, {"value", "k2"}}));
}

TEST_F(SearchPageViewTest, EveryKeystrokeSearchesAndALateAnswerToAnOlderOneIsDropped) {
    SearchPageView* search = openSearch();
    ASSERT_NE(search, nullptr);
    type("林");
    // Each insertion searches for the whole text so far: first 林, then 林青.
    type("青");
    const std::vector<size_t> sentSearches = searches();
    ASSERT_EQ(sentSearches.size(), 2u);
    EXPECT_EQ(requestMembers(Cmd::kSearch),
              (std::map<std::string, std::string>{
                  {"type", "2"}, {"pageNo", "0"}, {"pageSize", "5"}, {"value", "林青"}}));
    // The newer answer first, then the one to "林" arrives late.
    sent().answer(sentSearches[1], hits({{2, 2001, "林青青", "林青"}}));
    sent().answer(sentSearches[0], hits({{2, 2002, "林一", ""}, {2, 2003, "林二", ""}}));
    // The two late hits reach neither the rows nor the stored history.
    EXPECT_EQ(rowNames(SearchPageView::kCelebrity), (std::vector<std::string>{"林青青"}));
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"林青青"}));
    EXPECT_EQ(requestMember(Cmd::kRecordSearch, "inputString"), "林青青");
    EXPECT_EQ(requestMember(Cmd::kRecordSearch, "userId"), "2001");
    EXPECT_EQ(requestMember(Cmd::kRecordSearch, "searchType"), "2");

    // Deleting back to nothing clears the rows, sends nothing and drops what is still coming.
    erase();
    // Counted after the first erase, which leaves 林, so that the check concerns the second one
    // alone.
    const size_t afterOne = searches().size();
    erase();
    EXPECT_EQ(searches().size(), afterOne);
    EXPECT_TRUE(rowNames(SearchPageView::kCelebrity).empty());
    // The field is empty by now, so even an answer to the latest search has to be thrown away.
    sent().answer(searches().back(), hits({{2, 2001, "林青青", "林青"}}));
    EXPECT_TRUE(rowNames(SearchPageView::kCelebrity).empty());
}

TEST_F(SearchPageViewTest, RowsShowTheirKindsFieldsAndOpenThePersonsPage) {
    SearchPageView* search = openSearch();
    ASSERT_NE(search, nullptr);
    type("a");
    // The first three hits lack one of the two names, so the rows show which one is used instead:
    // a celebrity without a name appears by nickname, a user without a nickname by name.
    ASSERT_TRUE(answer(
        Cmd::kSearch,
        hits({{1, 11, "", "nick"}, {2, 22, "", "star"}, {3, 33, "u", ""}, {7, 77, "x", "x"}})));
    // A hit of an unknown kind is left out; each kind has its own list and row height.
    EXPECT_EQ(rowNames(SearchPageView::kStylist), (std::vector<std::string>{"nick"}));
    EXPECT_EQ(rowNames(SearchPageView::kCelebrity), (std::vector<std::string>{"star"}));
    EXPECT_EQ(rowNames(SearchPageView::kUser), (std::vector<std::string>{"u"}));
    tv::Node* stylist = search->listOf(SearchPageView::kStylist)->getChildren().at(0);
    EXPECT_EQ(textAt(stylist, "Label_jiageshu"), "30");
    EXPECT_EQ(textAt(stylist, "Label_pingfenshu"), "4.57");
    EXPECT_EQ(textAt(stylist, "Label_fenggelei"), "韩系");
    tv::Node* user = search->listOf(SearchPageView::kUser)->getChildren().at(0);
    EXPECT_EQ(textAt(user, "Label_rijishu"), "2");
    EXPECT_EQ(textAt(user, "Label_yiguishu"), "18");
    // History keeps a celebrity's name, even an empty one, and the others' nicknames; the
    // user's empty nickname and the celebrity's empty name are one entry, of the later kind.
    EXPECT_EQ(SearchHistory::load()->entries()[0], (SearchHistory::Entry{3, ""}));
    EXPECT_EQ(SearchHistory::load()->entries()[1], (SearchHistory::Entry{1, "nick"}));
    // Four hits leave two entries: kind 7 is not stored and the two empty names merge, so the
    // third slot still equals a default Entry.
    EXPECT_EQ(SearchHistory::load()->entries()[2], (SearchHistory::Entry{}));

    struct Row {
        int kind;
        int view;
        int id;
    };
    // Opening a person leaves the search page, so each row starts a new search. The opened page
    // gets the person's id as its value.
    for (const Row& row : {Row{SearchPageView::kCelebrity, ViewId::ChuanDaView, 22},
                           Row{SearchPageView::kStylist, ViewId::DarenConceptStoreView, 11},
                           Row{SearchPageView::kUser, ViewId::ChuanDaRijiView, 33}}) {
        search = openSearch();
        ASSERT_NE(search, nullptr);
        type("a");
        ASSERT_TRUE(answer(Cmd::kSearch, hits({{row.kind, row.id, "n", "k"}})));
        ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(search->listOf(row.kind)->getChildren().at(0))));
        EXPECT_EQ(currentId(), row.view);
        EXPECT_EQ(current()->value().asInt(), row.id);
    }
}

TEST_F(SearchPageViewTest, AnEmptyAnswerSaysNotFoundAndHidesTheStartPanels) {
    ASSERT_NE(openSearch(), nullptr);
    type("zz");
    // A success code with no hits counts as not found, and with nobody found there is nothing to
    // record.
    ASSERT_TRUE(answer(Cmd::kSearch, hits({})));
    EXPECT_EQ(messageText(), SearchPageView::kNotFoundText);
    EXPECT_FALSE(widgetAt("Panel_name")->isVisible());
    EXPECT_FALSE(widgetAt("Panel_sousuojilu")->isVisible());
    EXPECT_EQ(lastRequest(Cmd::kRecordSearch), nullptr);
}

TEST_F(SearchPageViewTest, TabsChangeTheKindTheHintAndTheStripWithoutSearching) {
    SearchPageView* search = openSearch();
    ASSERT_NE(search, nullptr);
    struct Row {
        const char* tab;
        int kind;
        const char* hint;
        const char* strip;
    };
    // The celebrity tab comes last because the page starts on it; tapped first, it would show no
    // change.
    const Row rows[] = {{"Label_daren", 1, "搜索达人", "2_2.png"},
                        {"Label_yonghu", 3, "搜索粉丝", "3_3.png"},
                        {"Label_mingren", 2, "搜索名人", "1_1.png"}};
    for (const Row& row : rows) {
        ASSERT_TRUE(tap(row.tab));
        EXPECT_EQ(search->kind(), row.kind);
        EXPECT_EQ(textAt("Image_sousuolan/Label_sousuo"), row.hint);
        EXPECT_EQ(pictureAt("Image_ditu"), row.strip);
    }
    // The field is empty during these taps, so there is no text to search for.
    EXPECT_EQ(lastRequest(Cmd::kSearch), nullptr);
    // Typing searches the kind of the tab.
    ASSERT_TRUE(tap("Label_yonghu"));
    tap("Image_sousuolan/TextField_sousuo");
    type("小");
    EXPECT_EQ(requestMember(Cmd::kSearch, "type"), "3");
}

TEST_F(SearchPageViewTest, ClearingTheHistoryEmptiesTheStoreAndTheList) {
    SearchHistory stored;
    stored.add(1, "林青");
    ASSERT_TRUE(stored.save());
    ASSERT_NE(openSearch(), nullptr);
    ASSERT_TRUE(tap("Panel_sousuojilu/Label_qingchujilu"));
    // Clearing writes ten empty records of 44 bytes, 440 zeros, and keeps the key, so load() still
    // finds a valid history.
    const std::vector<unsigned char> bytes =
        tv::KeyValueStore::getInstance()->getData(SearchHistory::kStoreKey);
    EXPECT_EQ(bytes, std::vector<unsigned char>(440, 0));
    tap("Image_sousuolan/TextField_sousuo");
    type("a");
    ASSERT_TRUE(answer(Cmd::kSearch, hits({{2, 1, "新", ""}})));
    // The name from before the clearing would come back here if the page still held it in memory
    // and saved it along with the new one.
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"新"}));
}

TEST_F(SearchPageViewTest, TheHistoryOutlivesTheStoreBeingReloaded) {
    ASSERT_NE(openSearch(), nullptr);
    type("a");
    ASSERT_TRUE(answer(Cmd::kSearch, hits({{3, 5, "", "小鹿"}})));
    close(ViewId::SearchPageView);
    // The store is read again from its file, as a new run of the program would.
    tv::KeyValueStore::destroyInstance();
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"小鹿"}));
    ASSERT_NE(openSearch(), nullptr);
    tv::Widget* row = nullptr;
    for (tv::Node* child :
         dynamic_cast<tv::ScrollView*>(widgetAt("Panel_sousuojilu/ScrollView_18"))->getChildren()) {
        auto* widget = dynamic_cast<tv::Widget*>(child);
        if (widget && widget->isVisible()) row = widget;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textAt(row, "Label_name"), "小鹿");
    ASSERT_TRUE(tapIn(row, "Label_name"));
    // The entry's kind goes into the search, not the celebrity kind a newly opened page starts
    // with.
    EXPECT_EQ(requestMember(Cmd::kSearch, "type"), "3");
    EXPECT_EQ(requestMember(Cmd::kSearch, "pageSize"), "10");
    EXPECT_EQ(requestMember(Cmd::kSearch, "value"), "小鹿");
}

TEST_F(SearchPageViewTest, OverLoopbackTypingFindsPeopleByTheStartOfTheirNames) {
    useDemoServer();
    ASSERT_NE(openSearch(), nullptr);
    settle();
    ASSERT_TRUE(tap("Label_daren"));
    tap("Image_sousuolan/TextField_sousuo");
    type("林");
    settle();
    EXPECT_EQ(rowNames(SearchPageView::kStylist), (std::vector<std::string>{"林青", "林小溪"}));
    // The field now holds 林小, which 林青 does not start with.
    type("小");
    settle();
    EXPECT_EQ(rowNames(SearchPageView::kStylist), (std::vector<std::string>{"林小溪"}));
    // The narrower search ran last, so its hit stands at the front of the history.
    EXPECT_EQ(storedNames().front(), "林小溪");
}

}  // namespace

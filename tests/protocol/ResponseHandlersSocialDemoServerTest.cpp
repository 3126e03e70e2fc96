/*
 * Drives client requests through NetHttp against a demo server and checks the records that the
 * answers are parsed into. A test lays out a table of Road entries, which put together a label, a
 * lambda that sends the request, the Cmd values that go with it, an event name and a check of the
 * payload, and hands the table to runRoads(). The checks use FILLED to catch members left at zero
 * or empty, and exact values where the demo data fixes them. Roads share the server's data, the
 * stored user id and the DarenInfo singleton, so their order in a table matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OrderDemoServerFixture.h"
#include "app/DataCenter.h"
#include "app/ShenQingDarenVo.h"
#include "app/StoreKeys.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"
#include "protocol/BindShadowRes.h"
#include "protocol/ChuandarijiInfo.h"
#include "protocol/CityInfo.h"
#include "protocol/Cmd.h"
#include "protocol/DarenFilter.h"
#include "protocol/DarenInfo.h"
#include "protocol/DarenInfoDetailHandler.h"
#include "protocol/DarenListHandler.h"
#include "protocol/DarenListRes.h"
#include "protocol/DarenWearDetail.h"
#include "protocol/FansListHandler.h"
#include "protocol/FansManager.h"
#include "protocol/FansManagerHandler.h"
#include "protocol/FensListRes.h"
#include "protocol/MessageVo.h"
#include "protocol/MingrenInfoManagerHandler.h"
#include "protocol/MingrenInfoRes.h"
#include "protocol/MingxingShopInfo.h"
#include "protocol/MsgCountInfo.h"
#include "protocol/MyGuanzhuListHandler.h"
#include "protocol/MyGuanzhuListRes.h"
#include "protocol/MyMsgHandler.h"
#include "protocol/MyShadowHelperHandler.h"
#include "protocol/MyShadowHelperInfo.h"
#include "protocol/NetHttp.h"
#include "protocol/PinglunMgrHandler.h"
#include "protocol/PinglunMgrInfo.h"
#include "protocol/ResponseResult.h"
#include "protocol/RijiUserInfo.h"
#include "protocol/SearchInfoHandler.h"
#include "protocol/SelectCityHandler.h"
#include "protocol/ShadowCommentHandler.h"
#include "protocol/ShadowInfo.h"
#include "protocol/ShadowInfoHandler.h"
#include "protocol/ShadowPayHandler.h"
#include "protocol/ShadowPriceRes.h"
#include "protocol/ShopHandler.h"
#include "protocol/ShopInfoRes.h"
#include "protocol/SonghuaListHandler.h"
#include "protocol/SonghuaListRes.h"
#include "protocol/StarListHandler.h"
#include "protocol/StarListVo.h"
#include "protocol/StarShopHandler.h"
#include "protocol/YingziListHandler.h"
#include "protocol/YingziListRes.h"
#include "protocol/chuandarijiHandler.h"
#include "protocol/chuandarijidarendetailHandler.h"
#include "protocol/darensearch.h"
#include "protocol/hotperson.h"
#include "protocol/mingrensearch.h"
#include "protocol/usesrsearch.h"
#include "protocol/weardiarydetaildata.h"

namespace tvtest::orderparsers {
namespace {

// The fixture answers must give every member these parsers read a value of its own.
void filled(const std::string& text, const char* what) { EXPECT_FALSE(text.empty()) << what; }

// The demo celebrity, whose own profile the requests of the logged-in user read.
constexpr int kCelebrity = 59;

// Switches the user by storing the id first and calling checkLogin() second, so that the login
// check runs with the new id already in place. Nothing here restores the previous user; a caller
// that needs the old one back has to do that itself.
void logInAs(int userId) {
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, userId);
    DataCenter::getInstance()->checkLogin();
}
// Numeric twin of the text overload: ints, bools and floating values convert to double, and zero
// counts as a member that was not read. A member whose right value is zero therefore can't go
// through FILLED and needs an EXPECT_EQ. Negative numbers pass.
void filled(double number, const char* what) { EXPECT_NE(number, 0) << what; }

// Turns the member name into the failure text: FILLED(p, sort) becomes filled((p).sort, "sort").
// The overload follows from the member's type, and since filled() uses EXPECT, one run reports all
// the empty members of a record instead of stopping at the first.
#define FILLED(record, field) filled((record).field, #field)

// Subscribes to the events that the roads wait for and gives each test a blank DarenInfo. The
// singleton outlives a single test, so it is cleared both before and after.
class ResponseHandlersSocialDemoServerTest : public OrderDemoServerFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before anything is subscribed. DarenInfo is cleared next,
        // because a profile left from an earlier test could satisfy the FILLED checks even if the
        // handler had stored nothing.
        OrderDemoServerFixture::SetUp();
        *DarenInfo::getInstance() = DarenInfo();
        // A road that expects a new event needs that event subscribed here or in its own test.
        // MyMsgHandler::kMyAllMsg is left out on purpose of this list: it arrives with two
        // different payload types, so MessagesAndSearch subscribes to it itself, once for each
        // type.
        listen({FansListHandler::kFensListSuccess,
                DarenListHandler::kDarenListSuccess,
                StarShopHandler::kMingXingShopInfo,
                StarShopHandler::kDarenInfoBack,
                StarShopHandler::kMingXingFansList,
                StarShopHandler::kDarenFansList,
                DarenInfoDetailHandler::kDarenInfoDetailBack,
                chuandarijiHandler::kChuandarijiInfoList,
                chuandarijiHandler::kDiaryDetailInfo,
                chuandarijidarendetailHandler::kDarenDiaryDetail,
                chuandarijidarendetailHandler::kDiaryDelete,
                MyGuanzhuListHandler::kMyGuanzhuListSuccess,
                FansManagerHandler::kFansManagerBack,
                SonghuaListHandler::kSonghuaListSuccess,
                PinglunMgrHandler::kPingLunMgrList,
                MyMsgHandler::kDelMyMessageSuccess,
                MyMsgHandler::kQueryMessageInfoSuccess,
                SearchInfoHandler::kSearchHotPerson,
                SearchInfoHandler::kSearchPageRequest,
                MyShadowHelperHandler::kMyShadowHelperSuccess,
                YingziListHandler::kYingziListSuccess,
                YingziListHandler::kBindYingziSuccess,
                ShadowInfoHandler::kShadowInfoSuccess,
                ShadowCommentHandler::kShadowCommentSuccess,
                SelectCityHandler::kCityListBack,
                ShadowPayHandler::kShadowPriceBack,
                ShopHandler::kZhifuYanzhenRes,
                ShopHandler::kShopSheziPassRes,
                ShopHandler::kMingRenShenqingRes,
                ShopHandler::kSubmitRenzhenResult,
                ShopHandler::kShopInfoResult,
                ShopHandler::kDarenShopSetSuccess,
                ShopHandler::kShopSumitBankRes,
                ShopHandler::kShopBankListSuccess,
                ShopHandler::kShopSaveBankInfoRes,
                ShopHandler::kShopLastSumitRes,
                ShopHandler::kShenqingDarenSuccess,
                ShopHandler::kUploadShopCard1Res,
                ShopHandler::kUploadShopCard2Res,
                MingrenInfoManagerHandler::kInfoMingrenBack,
                MingrenInfoManagerHandler::kMingrenSaveBack});
        // The star list is subscribed apart from the others, with its payload type spelled out.
        // That type must stay the same as the one in the with<...> check of the "celebrities"
        // road.
        listenAndKeep<StarListHandler::StarList>(StarListHandler::kStarListSuccess);
    }

    // The profile is blanked again before the base fixture is taken down, so a test that runs
    // later in the same process does not start with this one's data.
    void TearDown() override {
        *DarenInfo::getInstance() = DarenInfo();
        OrderDemoServerFixture::TearDown();
    }
};

// Builds the check shared by the roads whose answer is a plain result: code 1 and a message that
// is not empty. Roads that get more than that, such as "shop profile", test the code and message
// inside their own check.
DataCheck resultIsSuccess() {
    return with<ResponseResult>([](const ResponseResult& r) {
        EXPECT_EQ(r.code, 1);
        FILLED(r, message);
    });
}

TEST_F(ResponseHandlersSocialDemoServerTest, HomeListsAndPublicPages) {
    // Static storage lets the capture-less lambda of the "stylists" road name the filter and pass
    // its address, and keeps the object alive beyond the end of this test body.
    static DarenFilter filter;
    const std::vector<Road> roads = {
        {"celebrities",
         [](NetHttp& net) { net.queryStarList("", -1, "fansCount", ""); },
         {Cmd::kCelebrities},
         StarListHandler::kStarListSuccess,
         with<StarListHandler::StarList>([](const StarListHandler::StarList& list) {
             // An ASSERT inside a check returns from that lambda alone, so the rest of the record
             // is skipped. Here it also keeps an empty list from passing: the loop below would run
             // zero times and report nothing.
             ASSERT_EQ(list.size(), 28u);
             for (const auto& star : list) {
                 FILLED(*star, nick_name);
                 FILLED(*star, fansCount);
                 FILLED(*star, photo);
                 FILLED(*star, buyCount);
                 FILLED(*star, id);
                 FILLED(*star, name_PY);
                 FILLED(*star, price);
                 FILLED(*star, slogan);
             }
             // Celebrity 2005 covers the fallback for a missing nick name. The record is looked up
             // by id, so the check does not depend on where the server sorts it.
             const auto fan = std::find_if(list.begin(), list.end(),
                                           [](const auto& star) { return star->id == 2005; });
             ASSERT_NE(fan, list.end());
             EXPECT_EQ((*fan)->nick_name, "凡星") << "the name stands in for an empty nick name";
             // The index letter has to follow the name that was put in: 凡星 is read "fan xing",
             // which gives "f".
             EXPECT_EQ((*fan)->name_PY, "f");
             // Zero is the expected value here, which FILLED would reject, so it is compared
             // exactly.
             EXPECT_EQ((*fan)->sex, 0);
         })},
        {"fan shows",
         [](NetHttp& net) { net.queryFansList(1, 3, "renqiHigt", 0, 20); },
         {Cmd::kFanShowList},
         FansListHandler::kFensListSuccess,
         with<FensListRes>([](const FensListRes& p) {
             // The order is sent as the text "renqiHigt" and is expected back as the constant
             // kRenqiHigh, so this also covers the mapping from text to constant. The spelling in
             // the request is part of what is being matched.
             EXPECT_EQ(p.sort, FensListRes::kRenqiHigh);
             EXPECT_EQ(p.sex, 2);
             EXPECT_EQ(p.style, 3);
             FILLED(p, systemTime);
             // The demo user has given a flower to one of them.
             const auto given = std::find_if(p.list.begin(), p.list.end(),
                                             [](const FensListVo& s) { return s.isflowers != 0; });
             // The end iterator must not be dereferenced, so the check stops here when no show
             // carries a flower. Taking a show with a flower, and not simply the first, is what
             // lets FILLED(show, isflowers) hold further down.
             ASSERT_NE(given, p.list.end());
             const FensListVo& show = *given;
             FILLED(show, nick_name);
             FILLED(show, flowersCount);
             FILLED(show, photo);
             FILLED(show, id);
             FILLED(show, collocationImageUrl);
             FILLED(show, userType);
             FILLED(show, orderId);
             FILLED(show, approver);
             FILLED(show, isflowers);
         })},
        {"stylists",
         [](NetHttp& net) { net.queryDarenList(1, &filter, 0, 10); },
         {Cmd::kStylists},
         DarenListHandler::kDarenListSuccess,
         with<DarenListRes>([](const DarenListRes& p) {
             EXPECT_EQ(p.sortTypeId, 1);
             EXPECT_EQ(p.sex, 3);
             // The count equals the page size of 10 in the request, so a full page is expected.
             // The loop then walks the list itself and checks every stylist on it, not just a
             // sample.
             ASSERT_EQ(p.count, 10);
             for (const DarenSingle& d : p.list) {
                 FILLED(d, id);
                 FILLED(d, nick_name);
                 FILLED(d, attribute);
                 FILLED(d, avgScore);
                 FILLED(d, buyCount);
                 FILLED(d, price);
                 FILLED(d, fansCount);
                 FILLED(d, photo);
             }
         })},
        {"shop page",
         [](NetHttp& net) { net.queryMingXingShopInfo(58, 0); },
         {Cmd::kShopPage},
         StarShopHandler::kDarenInfoBack,
         with<MingxingShopInfo>([](const MingxingShopInfo& s) {
             // The size is asserted before shopShows[0] is read, as indexing an empty vector is
             // undefined.
             ASSERT_EQ(s.shopShows.size(), 3u);
             FILLED(s.shopShows[0], id);
             FILLED(s.shopShows[0], imageUrl);
             FILLED(s, reply_longer);
             FILLED(s, operation_longer);
             FILLED(s, fansCount);
             FILLED(s, orderCount);
             FILLED(s, price);
             FILLED(s, name);
             FILLED(s, photo);
             FILLED(s, score);
             FILLED(s, isFans);
             FILLED(s, majorStyle);
             // FILLED would accept "no note", since that text is not empty. The slogan is
             // therefore compared with it directly, and systemTime is treated the same way with
             // "no time" below.
             EXPECT_NE(s.slogan, "no note");
             FILLED(s, formerly);
             EXPECT_NE(s.systemTime, "no time");
         })},
        {"shop fan shows",
         [](NetHttp& net) { net.queryMingXingFansList(58, 0, 10, -1); },
         {Cmd::kShopFanShows},
         StarShopHandler::kDarenFansList,
         with<StarShopHandler::FansList>([](const StarShopHandler::FansList& list) {
             // Ten shows fill the page that the request asks for with its limit of 10.
             ASSERT_EQ(list.size(), 10u);
             const auto given =
                 std::find_if(list.begin(), list.end(),
                              [](const MingxingFans::FansInfo& f) { return f.isflowers != 0; });
             // As with the fan shows above, a show with a flower is picked so that isflowers can
             // be checked for a non-zero value, and the check ends here if there is none.
             ASSERT_NE(given, list.end());
             const MingxingFans::FansInfo& f = *given;
             FILLED(f, nick_name);
             FILLED(f, photo);
             FILLED(f, collocationImageUrl);
             FILLED(f, flowersCount);
             FILLED(f, orderId);
             FILLED(f, applyer);
             FILLED(f, isflowers);
         })},
        {"profile",
         [](NetHttp& net) { net.queryDarenInfoDetail(57); },
         {Cmd::kCustomerRecord, Cmd::kProfileDetail},
         DarenInfoDetailHandler::kDarenInfoDetailBack,
         with<DarenInfo>([](const DarenInfo& d) {
             // This single call is listed with two commands, kCustomerRecord and kProfileDetail,
             // but with one event, so the members below are checked once, on the record that comes
             // with kDarenInfoDetailBack.
             FILLED(d, photo);
             FILLED(d, nickName);
             // Here sex is held as display text, unlike the numeric sex of the star list, so it is
             // compared with the word itself.
             EXPECT_EQ(d.sex, "女");
             FILLED(d, industry);
             EXPECT_EQ(d.age, 23);
             FILLED(d, like_brand);
             FILLED(d, like_color);
             FILLED(d, like_star);
             FILLED(d, like_style);
             FILLED(d, qq);
             FILLED(d, mobile);
             FILLED(d, weixin);
             FILLED(d, sinaWeibo);
         })},
    };
    runRoads(roads);
}

TEST_F(ResponseHandlersSocialDemoServerTest, DiariesFollowsFansAndComments) {
    // The order of these roads carries meaning. The flower comes first because the later diary
    // checks need a non-zero isSend. The diary list is counted before "delete diary" runs, and
    // that road removes RJ201505200001, not the RJ201506010001 that the flower and the two detail
    // roads use.
    const std::vector<Road> roads = {
        // The user's flower makes "isSend" one for her.
        {"flower",
         [](NetHttp& net) { net.sendFlower("RJ201506010001", 57); },
         {Cmd::kGiveFlower},
         "",
         {}},
        {"diaries",
         [](NetHttp& net) { net.querychuandarijilist(57, 57, 0, 10); },
         {Cmd::kDiaries},
         chuandarijiHandler::kChuandarijiInfoList,
         with<chuandarijiHandler::DiaryPage>([](const chuandarijiHandler::DiaryPage& page) {
             // The payload is a pair of pointers to lists: first holds the owner of the diaries,
             // exactly one, and second holds the diaries. Both sizes are asserted before front()
             // is called, which is undefined on an empty list.
             ASSERT_EQ(page.first->size(), 1u);
             const RijiUserInfo& owner = page.first->front();
             FILLED(owner, nick_name);
             FILLED(owner, id);
             FILLED(owner, photo);
             FILLED(owner, userType);
             FILLED(owner, sex);
             FILLED(owner, name);
             ASSERT_EQ(page.second->size(), 2u);
             const ChuandarijiInfo& d = page.second->front();
             FILLED(d, message);
             FILLED(d, nick_name);
             FILLED(d, followers);
             FILLED(d, collocationImageUrl);
             FILLED(d, name);
             FILLED(d, date);
             FILLED(d, orderId);
             FILLED(d, demand);
             FILLED(d, userType);
             // Holds because the "flower" road has already run; without that flower the value
             // would be zero and fail here.
             FILLED(d, isSend);
             FILLED(d, sex);
             FILLED(d, photo);
             // Two entries are expected, and the size is asserted before the first one is read by
             // index.
             ASSERT_EQ(d.GoGe.size(), 2u);
             FILLED(d.GoGe[0], apparelId);
             FILLED(d.GoGe[0], id);
             FILLED(d.GoGe[0], type);
             FILLED(d.GoGe[0], imageUrl);
             FILLED(d.GoGe[0], orderId);
         })},
        {"diary",
         [](NetHttp& net) { net.querydiarydetailinfo("RJ201506010001", 57); },
         {Cmd::kDiaryDetail},
         chuandarijiHandler::kDiaryDetailInfo,
         with<weardiarydetaildata>([](const weardiarydetaildata& d) {
             FILLED(d, message);
             FILLED(d, nick_name);
             FILLED(d, followers);
             FILLED(d, collocationImageUrl);
             FILLED(d, name);
             FILLED(d, date);
             FILLED(d, orderId);
             FILLED(d, demand);
             FILLED(d, userType);
             // Depends on the flower road in the same way as the list above, this time through the
             // detail answer.
             FILLED(d, isSend);
             ASSERT_EQ(d.GoGe.size(), 2u);
             // The second entry is read here, where the list road reads the first, so a parser
             // that fills just the first element is noticed.
             FILLED(d.GoGe[1], apparelId);
             FILLED(d.GoGe[1], type);
             FILLED(d.GoGe[1], imageUrl);
         })},
        {"stylist's diary",
         [](NetHttp& net) { net.queryDarenchuandaxiangqing("RJ201506010001", 57); },
         {Cmd::kStylistDiary},
         chuandarijidarendetailHandler::kDarenDiaryDetail,
         with<DarenWearDetail>([](const DarenWearDetail& d) {
             FILLED(d, message);
             FILLED(d, nick_name);
             FILLED(d, collocationImageUrl);
             FILLED(d, name);
             FILLED(d, date);
             FILLED(d, orderId);
             FILLED(d, demand);
             FILLED(d, approverPhoto);
             FILLED(d, photo);
             FILLED(d, buyCount);
             FILLED(d, userType);
             // The third reader of the flower: the same diary, fetched with the stylist's command
             // and parsed into a type of its own.
             FILLED(d, isSend);
             FILLED(d, fansCount);
             FILLED(d, followers);
             // Passes when the flag is non-zero, so the demo data must have the asking user down
             // as a fan of this diary's stylist.
             FILLED(d, isFans);
             FILLED(d, approver);
         })},
        {"delete diary",
         [](NetHttp& net) { net.delChuandariji("RJ201505200001"); },
         {Cmd::kDeleteDiary},
         chuandarijidarendetailHandler::kDiaryDelete,
         intIs(1)},
        {"follows",
         [](NetHttp& net) { net.queryMyGuanzhuList(57, 0, 0, 10); },
         {Cmd::kFollows},
         MyGuanzhuListHandler::kMyGuanzhuListSuccess,
         with<MyGuanzhuListRes>([](const MyGuanzhuListRes& p) {
             // Five follows are fewer than the limit of 10 in the request. The assert also guards
             // the read of the second entry below.
             ASSERT_EQ(p.count, 5);
             const MyGuanzhuSingle& f = p.list[1];
             FILLED(f, id);
             FILLED(f, price);
             FILLED(f, NAME);
             FILLED(f, fansCount);
             FILLED(f, buyCount);
             FILLED(f, photo);
             // The role is pinned to 2 instead of merely being non-zero, so an entry with another
             // role in this position fails, even if all its other members are filled.
             EXPECT_EQ(f.user_role, 2);
             FILLED(f, slogan);
             FILLED(f, score);
             FILLED(f, majorStyle);
         })},
        {"fans management",
         [](NetHttp& net) {
             // The fan shows of the demo stylist, asked as that stylist.
             tv::KeyValueStore* store = tv::KeyValueStore::getInstance();
             // Remembers the current user, with 0 standing in when none is stored, so that the
             // same id can be written back after the call. The stored id is 58 just while
             // queryFansManager() runs.
             const int user = store->getInteger(StoreKeys::kUserId, 0);
             store->setInteger(StoreKeys::kUserId, 58);
             net.queryFansManager(1, 0, 10);
             store->setInteger(StoreKeys::kUserId, user);
             // Runs after the old id is back in the store, so the login state is refreshed for the
             // original user and the roads that follow go on as her.
             DataCenter::getInstance()->checkLogin();
         },
         {Cmd::kFansManagement},
         FansManagerHandler::kFansManagerBack,
         with<FansManager>([](const FansManager& p) {
             FILLED(p, sort);
             FILLED(p, systemTime);
             // A full page of 10 is expected, which also makes front() and back() two different
             // shows for the pinned checks below.
             ASSERT_EQ(p.list.size(), 10u);
             const FansSingle& f = p.list.front();
             FILLED(f, applyer);
             FILLED(f, orderId);
             FILLED(f, nick_name);
             FILLED(f, flowersCount);
             FILLED(f, photo);
             FILLED(f, date);
             FILLED(f, userType);
             FILLED(f, collocationImageUrl);
             // The first and last shows are checked together to cover both values of the flag: a
             // parser that always gave true, or always false, would fail one of the two lines.
             EXPECT_TRUE(f.pinned);
             EXPECT_FALSE(p.list.back().pinned);
             FILLED(f, isflowers);
         })},
        {"flower givers",
         [](NetHttp& net) { net.querySonghuaList("FS201506001", 0, 100); },
         {Cmd::kFlowerGivers},
         SonghuaListHandler::kSonghuaListSuccess,
         with<SonghuaListRes>([](const SonghuaListRes& p) {
             // The limit in the request is 100, so the page has room for all the givers and the
             // count is the demo show's full eight.
             ASSERT_EQ(p.count, 8);
             for (const SonghuaSingle& g : p.list) {
                 FILLED(g, id);
                 FILLED(g, nick_name);
                 FILLED(g, fensixiu);
                 FILLED(g, guanzhuCount);
                 FILLED(g, photo);
                 // Checked for every giver, so each of the eight must carry a non-zero or
                 // non-empty value here, not just the first one.
                 FILLED(g, bStarIcon);
             }
         })},
        {"comments",
         [](NetHttp& net) { net.queryPinglunMgrList(58, 0, 10, "time"); },
         {Cmd::kShopComments},
         PinglunMgrHandler::kPingLunMgrList,
         with<PinglunMgrHandler::CommentList>([](const PinglunMgrHandler::CommentList& list) {
             // The demo stylist's nine comments fit on the page.
             ASSERT_EQ(list.size(), 9u);
             // Every comment is checked, so a demo comment added without a picture, a date or a
             // score breaks this test.
             for (const PinglunMgrInfo& c : list) {
                 FILLED(c, photo);
                 FILLED(c, nick_name);
                 FILLED(c, createDate);
                 FILLED(c, commentContent);
                 FILLED(c, collocationImageUrl);
                 FILLED(c, orderId);
                 FILLED(c, score);
             }
         })},
    };
    runRoads(roads);
}

TEST_F(ResponseHandlersSocialDemoServerTest, MessagesAndSearch) {
    // kMyAllMsg delivers a MsgCountInfo for the counts request and a MessageList for the messages
    // request. The subscription is therefore made for the first type here, and the roads are run
    // in two batches with a new subscription between them.
    listenAndKeep<MsgCountInfo>(MyMsgHandler::kMyAllMsg);
    // Not const, unlike the tables of the other tests, because the second batch is assigned to the
    // same vector.
    std::vector<Road> roads = {
        {"message counts",
         [](NetHttp& net) { net.queryMyMsgAll("57"); },
         {Cmd::kMessageCounts},
         MyMsgHandler::kMyAllMsg,
         with<MsgCountInfo>([](const MsgCountInfo& c) {
             FILLED(c, myColMsgCount);
             FILLED(c, myAccountMsgCount);
             FILLED(c, mySystemMsgCount);
         })},
    };
    runRoads(roads);
    // From here on the event is expected with the message list. This has to come after the first
    // runRoads(), or the counts road would meet the wrong payload type.
    listen({MyMsgHandler::kMyAllMsg});
    roads = {
        {"messages",
         [](NetHttp& net) { net.queryMessage(57, 1, 10); },
         {Cmd::kMessages},
         MyMsgHandler::kMyAllMsg,
         with<MyMsgHandler::MessageList>([](const MyMsgHandler::MessageList& list) {
             // Seven messages are expected while 502 is still there: the road that deletes it
             // comes next. Message 501, read after that, is not touched by the deletion.
             ASSERT_EQ(list.size(), 7u);
             // The fourth message is the sample because its type and status must both be non-zero
             // for FILLED to pass.
             const MessageVo& m = *list[3];
             FILLED(m, id);
             FILLED(m, createDate);
             FILLED(m, message);
             FILLED(m, type);
             FILLED(m, status);
         })},
        {"delete messages",
         [](NetHttp& net) { net.delMessage(57, "502"); },
         {Cmd::kDeleteMessages},
         MyMsgHandler::kDelMyMessageSuccess,
         {}},
        {"message",
         [](NetHttp& net) { net.queryMessageInfo(501); },
         {Cmd::kMessageDetail},
         MyMsgHandler::kQueryMessageInfoSuccess,
         with<MessageVo>([](const MessageVo& m) {
             FILLED(m, id);
             FILLED(m, createDate);
             // The single-message answer is checked for detail, where the list above is checked
             // for message.
             FILLED(m, detail);
         })},
        {"hot searches",
         [](NetHttp& net) { net.gethotsearch(10); },
         {Cmd::kHotSearches},
         SearchInfoHandler::kSearchHotPerson,
         with<SearchInfoHandler::HotList>([](const SearchInfoHandler::HotList& list) {
             // The request allows ten entries but six are expected, so this is the whole demo set
             // and not a cut-off page.
             ASSERT_EQ(list.size(), 6u);
             for (const hotperson& p : list) {
                 FILLED(p, userId);
                 FILLED(p, searchCounts);
                 FILLED(p, searchType);
                 FILLED(p, name);
                 FILLED(p, nick_name);
             }
         })},
        {"stylist search",
         [](NetHttp& net) { net.searchRequest(1, 1, 10, "林"); },
         {Cmd::kSearch},
         SearchInfoHandler::kSearchPageRequest,
         with<SearchInfoHandler::HitList>([](const SearchInfoHandler::HitList& hits) {
             // The hits are held through pointers to a common base. The loop covers the members
             // that both stylists share with other kinds of hit, and the cast below reaches the
             // rest.
             ASSERT_EQ(hits.size(), 2u);
             for (const auto& hit : hits) {
                 FILLED(*hit, photo);
                 FILLED(*hit, id);
                 FILLED(*hit, nick_name);
                 FILLED(*hit, name);
             }
             // The first argument of searchRequest() decides the concrete type: 1 is expected to
             // give darensearch, 2 mingrensearch and 3 usesrsearch. If the handler built another
             // type, dynamic_cast yields null and the assert stops the check before the pointer is
             // used.
             const auto* daren = dynamic_cast<const darensearch*>(hits[0].get());
             ASSERT_NE(daren, nullptr);
             FILLED(*daren, majorStyle);
             FILLED(*daren, slogan);
             FILLED(*daren, price);
             FILLED(*daren, avgScore);
             FILLED(*daren, buyCount);
             FILLED(*daren, fansCount);
         })},
        {"celebrity search",
         [](NetHttp& net) { net.searchRequest(2, 0, 10, "林"); },
         {Cmd::kSearch},
         SearchInfoHandler::kSearchPageRequest,
         with<SearchInfoHandler::HitList>([](const SearchInfoHandler::HitList& hits) {
             // The same search text 林 as in the stylist search, now with kind 2, must find a
             // single hit, which shows that the kind narrows the result.
             ASSERT_EQ(hits.size(), 1u);
             const auto* mingren = dynamic_cast<const mingrensearch*>(hits[0].get());
             ASSERT_NE(mingren, nullptr);
             FILLED(*mingren, name);
             FILLED(*mingren, fansCount);
             FILLED(*mingren, price);
             FILLED(*mingren, buyCount);
             FILLED(*mingren, slogan);
         })},
        {"user search",
         [](NetHttp& net) { net.searchRequest(3, 0, 10, "小"); },
         {Cmd::kSearch},
         SearchInfoHandler::kSearchPageRequest,
         with<SearchInfoHandler::HitList>([](const SearchInfoHandler::HitList& hits) {
             ASSERT_EQ(hits.size(), 2u);
             // Kind 3 has counters of its own, such as guanzhuCount and apparelCount, which can be
             // reached only through the concrete type.
             const auto* user = dynamic_cast<const usesrsearch*>(hits[0].get());
             ASSERT_NE(user, nullptr);
             FILLED(*user, nick_name);
             FILLED(*user, guanzhuCount);
             FILLED(*user, colCount);
             FILLED(*user, apparelCount);
         })},
        {"search recorded",
         [](NetHttp& net) { net.saveSearchHotInfo(57, "林", 1); },
         {Cmd::kRecordSearch},
         "",
         {}},
    };
    runRoads(roads);
}

TEST_F(ResponseHandlersSocialDemoServerTest, Shadows) {
    // The review is posted before the shadow's profile is read, so the two reviews expected there
    // are counted after that request. Both roads, like "bind" and "order", work on shadow 3001.
    const std::vector<Road> roads = {
        {"my shadow",
         [](NetHttp& net) { net.queryMyShadow(); },
         {Cmd::kMyShadow},
         MyShadowHelperHandler::kMyShadowHelperSuccess,
         with<MyShadowHelperInfo>([](const MyShadowHelperInfo& s) {
             EXPECT_TRUE(s.bound);
             EXPECT_EQ(s.id, 3001);
             // Walks over pointers, so the nine texts are not copied, and applies one rule to them
             // all.
             for (const std::string* text :
                  {&s.name, &s.provinceid, &s.intro, &s.imageid, &s.weixin, &s.qq, &s.hobby,
                   &s.speciality, &s.concept_}) {
                 // A text containing "in server" would pass FILLED, as it is not empty, so the
                 // phrase is searched for instead; npos means that it was not found. The text is
                 // printed on failure because the loop has no member name to show.
                 EXPECT_EQ(text->find("in server"), std::string::npos) << *text;
             }
         })},
        {"review",
         [](NetHttp& net) { net.queryShadowComment(3001, "很好"); },
         {Cmd::kReviewShadow},
         ShadowCommentHandler::kShadowCommentSuccess,
         intIs(1)},
        {"city shadows",
         [](NetHttp& net) { net.queryYingziList(1, 0, 10); },
         {Cmd::kCityShadows},
         YingziListHandler::kYingziListSuccess,
         with<YingziListRes>([](const YingziListRes& p) {
             // Ten matches the limit in the request, and the assert guards the read of the first
             // entry.
             ASSERT_EQ(p.count, 10);
             const YingziSingle& s = p.list[0];
             FILLED(s, id);
             FILLED(s, name);
             FILLED(s, hobby);
             FILLED(s, speciality);
             FILLED(s, imageid);
             FILLED(s, constellation);
             FILLED(s, concept_);
             FILLED(s, imageid2);
         })},
        {"profile",
         [](NetHttp& net) { net.queryShadowInfo(3001, 0, 5); },
         {Cmd::kShadowProfile},
         ShadowInfoHandler::kShadowInfoSuccess,
         with<ShadowInfo>([](const ShadowInfo& s) {
             EXPECT_EQ(s.id, 3001);
             EXPECT_EQ(s.concept_, "自然光下的你最好看");
             // The province is kept as text, so it is compared with "11" and not with a number.
             EXPECT_EQ(s.provinceid, "11");
             // The count is asserted before the first review is read by index.
             ASSERT_EQ(s.reviewCount, 2);
             const ShadowComment& c = s.reviews[0];
             FILLED(c, id);
             EXPECT_EQ(c.nick_name, "小雅");
             EXPECT_EQ(c.joindate, "2015-05-30");
             FILLED(c, review);
             FILLED(c, photo);
         })},
        {"bind",
         [](NetHttp& net) { net.queryMakeFriendList(3001, 16); },
         {Cmd::kBindShadow},
         YingziListHandler::kBindYingziSuccess,
         with<BindShadowRes>([](const BindShadowRes& b) {
             // Both kind and id are expected to be 16, the second argument of
             // queryMakeFriendList(), and not the shadow's own id 3001, which is the first
             // argument.
             EXPECT_EQ(b.kind, 16);
             // Only the day is expected, with no time of day after it.
             EXPECT_EQ(b.id, 16);
             EXPECT_TRUE(b.ok);
         })},
        {"order",
         [](NetHttp& net) { net.queryShadowPay(3001, 2, "wx"); },
         {Cmd::kShadowOrder},
         ShadowPayHandler::kShadowPriceBack,
         with<ShadowPriceRes>([](const ShadowPriceRes& o) {
             FILLED(o, price);
             FILLED(o, orderId);
             FILLED(o, createTime);
         })},
        {"cities",
         [](NetHttp& net) { net.queryCityList(116.4f, 39.9f); },
         {Cmd::kCities},
         SelectCityHandler::kCityListBack,
         with<CityInfo>([](const CityInfo& c) {
             EXPECT_EQ(c.sections.size(), 28u);
             // The key is asserted first because at() throws when a key is missing; the assert
             // turns that case into an ordinary test failure.
             ASSERT_EQ(c.cities.count(CityInfo::kCurrentCity), 1u);
             FILLED(c.cities.at(CityInfo::kCurrentCity)[0], c_id);
             FILLED(c.cities.at(CityInfo::kCurrentCity)[0], c_name);
             // The cities sit in one map under different sorts of key: kCurrentCity and kHotCities
             // for the special groups, and a letter such as "S" for the index.
             EXPECT_EQ(c.cities.at(CityInfo::kHotCities).size(), 4u);
             EXPECT_EQ(c.cities.at("S").size(), 3u);
         })},
    };
    runRoads(roads);
}

TEST_F(ResponseHandlersSocialDemoServerTest, ShopAndCelebrityProfile) {
    // The upload roads need a real file to send, so a four-byte one is written first, and the test
    // stops if that fails. Their lambdas capture the path by value. The second argument of
    // uploadShopCard() picks the side: 1 goes with the front command and 3 with the back.
    const std::string card = tv::FileUtils::getInstance()->writablePath() + "card.jpg";
    ASSERT_TRUE(tv::FileUtils::getInstance()->writeStringToFile("\xFF\xD8\xFF\xD9", card));
    // Several roads build on earlier ones. The pay password is set after its code was requested
    // and then checked, and both profiles are read before the roads that save new values to them.
    const std::vector<Road> roads = {
        {"pay password code sent",
         [](NetHttp& net) { net.getYanzhenChangePay(57, "13800000057"); },
         {Cmd::kPayPasswordCode},
         "",
         {}},
        {"pay password code",
         [](NetHttp& net) { net.sendZhifuYanzhen(57, "13800000057", kSmsCode); },
         {Cmd::kCheckPayPasswordCode},
         ShopHandler::kZhifuYanzhenRes,
         resultIsSuccess()},
        {"pay password",
         [](NetHttp& net) { net.sendZhifuPass(57, "123456"); },
         {Cmd::kSetPayPassword},
         ShopHandler::kShopSheziPassRes,
         resultIsSuccess()},
        {"celebrity application",
         [](NetHttp& net) {
             // The last argument is a JSON array with one object, written as a raw string so that
             // its quotes need no escaping.
             net.submitMingRenshenqing(
                 57, "王小雅", "小雅", "110101199203080021", "1", "13800000057", "xiaoya",
                 R"([{"content":"主持","mobile":"13900000139","zhengmingren":"李老师"}])");
         },
         {Cmd::kCelebrityApplication},
         ShopHandler::kMingRenShenqingRes,
         resultIsSuccess()},
        {"certification",
         [](NetHttp& net) { net.submitShopRenZhen(57, "王小雅", "110101"); },
         {Cmd::kCertification},
         ShopHandler::kSubmitRenzhenResult,
         resultIsSuccess()},
        {"shop profile",
         [](NetHttp& net) { net.queryDianpuInfo(58); },
         {Cmd::kShopProfile},
         ShopHandler::kShopInfoResult,
         with<ShopInfoRes>([](const ShopInfoRes& s) {
             EXPECT_EQ(s.code, 1);
             FILLED(s, message);
             FILLED(s, photo);
             FILLED(s, sex);
             FILLED(s, audit_time);
             FILLED(s, fansCount);
             FILLED(s, buyCount);
             FILLED(s, commtnCount);
             FILLED(s, score);
             FILLED(s, slogan);
             FILLED(s, reply_longer);
             FILLED(s, operation_longer);
             FILLED(s, price);
             // Read before "shop save" sends "1,4" for the same shop 58; with the two roads
             // swapped, this exact value could no longer be relied on.
             EXPECT_EQ(s.majorStyle, "1,4,8");
             FILLED(s, nick_name);
             // Ids and names are kept in two separate lists, which must have the same length of 12
             // so that one index can serve both.
             EXPECT_EQ(s.styleIds.size(), 12u);
             EXPECT_EQ(s.styleNames.size(), 12u);
             FILLED(s, formerly);
         })},
        {"shop save",
         [](NetHttp& net) { net.saveDianpuInfo(58, 24, 2, "穿出自己的样子", 30, "1,4", "编辑"); },
         {Cmd::kSaveShopProfile},
         ShopHandler::kDarenShopSetSuccess,
         {}},
        {"bank card",
         [](NetHttp& net) { net.setBankCard("王小雅", 57, "6222000000000000"); },
         {Cmd::kBankCard},
         ShopHandler::kShopSumitBankRes,
         resultIsSuccess()},
        {"banks",
         [](NetHttp& net) { net.queryBankList(); },
         {Cmd::kBanks},
         ShopHandler::kShopBankListSuccess,
         with<ShopHandler::BankList>(
             [](const ShopHandler::BankList& banks) { EXPECT_EQ(banks.size(), 10u); })},
        {"bank saved",
         [](NetHttp& net) { net.saveBankInfo("王小雅", 57, "6222000000000000", "招商银行"); },
         {Cmd::kSaveBank},
         ShopHandler::kShopSaveBankInfoRes,
         resultIsSuccess()},
        {"shop opened",
         [](NetHttp& net) { net.submitShopLastInfo(57); },
         {Cmd::kOpenShop},
         ShopHandler::kShopLastSumitRes,
         resultIsSuccess()},
        {"stylist application",
         [](NetHttp& net) {
             // The application takes a filled record instead of separate arguments, so the members
             // are set by name before the call.
             ShenQingDarenVo form;
             form.name = "王小雅";
             form.identity = "110101199203080011";
             form.password = "135790";
             form.cardOwner = "王小雅";
             form.bankCard = "6222020200112233445";
             form.bankName = "招商银行";
             net.shenQingDaren(form);
         },
         {Cmd::kStylistApplication},
         ShopHandler::kShenqingDarenSuccess,
         {}},
        {"card front",
         [card](NetHttp& net) { net.uploadShopCard(57, 1, card); },
         {Cmd::kUploadCardFront},
         ShopHandler::kUploadShopCard1Res,
         resultIsSuccess()},
        {"card back",
         [card](NetHttp& net) { net.uploadShopCard(57, 3, card); },
         {Cmd::kUploadCardBack},
         ShopHandler::kUploadShopCard2Res,
         resultIsSuccess()},
        {"celebrity profile",
         [](NetHttp& net) {
             // The query takes no user id, so the celebrity has to be logged in before it is sent.
             // Nobody switches back to the demo user afterwards, which is why the two celebrity
             // roads close the table; a road for another user placed after them would run as 59.
             logInAs(kCelebrity);
             net.queryMingrenManagerInfo();
         },
         {Cmd::kCelebrityProfile},
         MingrenInfoManagerHandler::kInfoMingrenBack,
         with<MingrenInfoRes>([](const MingrenInfoRes& m) {
             FILLED(m, name);
             FILLED(m, fansCount);
             FILLED(m, orderCount);
             FILLED(m, photo);
             FILLED(m, slogan);
             FILLED(m, reply_longer);
             FILLED(m, operation_longer);
             // The exact price has to be read before the next road saves, as that one sends 199
             // among its new values.
             EXPECT_EQ(m.price, 599);
             // Three shows are expected, and the last of them is the sample, so the parser must
             // have filled the list to its end.
             ASSERT_EQ(m.shows.size(), 3u);
             FILLED(m.shows[2], image_url);
             FILLED(m.shows[2], place);
         })},
        {"celebrity profile saved",
         [](NetHttp& net) {
             // Logs in again, although the road before has done so, so this one does not depend on
             // its neighbour.
             logInAs(kCelebrity);
             net.queryMingrenManagerSaveInfo(4, 24, 199, "简单就是美");
         },
         {Cmd::kSaveCelebrityProfile},
         MingrenInfoManagerHandler::kMingrenSaveBack,
         resultIsSuccess()},
    };
    runRoads(roads);
}

}  // namespace
}  // namespace tvtest::orderparsers

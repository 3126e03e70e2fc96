/*
 * Drives the business screens from tap to server and back: a demo server runs for the test, the
 * screens talk to it over loopback, and the expectations read both the screens and what the server
 * kept. The fixture's tapThrough() and showAndSettle() pair an action with the wait for its
 * answers, while lookAtMyPage() and storePage() ask the server directly and catch the answer
 * through EventCenter. State lives in singletons and in the global APP_DEFINE, so a road that
 * changes user or edition has to switch back itself before it goes on.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ApiDelegate.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/BusinessFixture.h"
#include "business/DarenShopGMView.h"
#include "business/DianpuziliaoView.h"
#include "business/MingrenInfoManagerView.h"
#include "business/MingrenMyZvView.h"
#include "business/PingLunGMView.h"
#include "business/SubAccountGMView.h"
#include "business/SubAccountTableView.h"
#include "business/SubmitRenzhenView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "protocol/MingxingShopInfo.h"
#include "protocol/MyZVHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/StarShopHandler.h"
#include "support/LogCapture.h"
#include "tools/demo-server/DemoServer.h"
#include "tools/demo-server/DemoServerOptions.h"
#include "wardrobe/HeadClipView.h"

namespace tvtest {
namespace {

constexpr const char* kSmsCode = "246810";
// Passes the check digit of the identity number standard: the weighted sum of the first 17 digits
// is 165, 165 mod 11 is 0, and remainder 0 calls for a final 1.
constexpr const char* kValidId = "110101199203080011";
constexpr const char* kCard = "6222020200112233445";
constexpr const char* kPayPassword = "123456";
// Also spelled out in the image name celebrity-59- that the profile test filters by, so the two
// change together.
constexpr int kCelebrity = 59;

// The business roads against the demo server on loopback, with the real HTTP client: what the
// screens send is what the server keeps, and what it keeps is what they show next.
class BusinessRoadsTest : public BusinessFixture {
protected:
    void SetUp() override {
        BusinessFixture::SetUp();
        tv::demo::DemoServerOptions options;
        options.smsCode = kSmsCode;
        options.onSms = [](const std::string&, const std::string&) {};
        useDemoServer(std::move(options));
        standIn({ViewId::MyZvView});
    }
    // logInNatively() switches the edition, and APP_DEFINE is a global that outlives the test. It
    // is put back here, or the next test in the process could start in the celebrity edition.
    void TearDown() override {
        APP_DEFINE = kUserAppDef;
        BusinessFixture::TearDown();
    }

    // Taps, then lets the answers arrive.
    void tapThrough(const std::string& path) {
        // A failed ASSERT leaves just this helper, not the test that called it, so a caller has to
        // check the screen or step it expects before relying on it.
        ASSERT_TRUE(tap(path)) << path;
        settle();
        TipsManager::getInstance()->hideWaiting();
    }
    void tapThrough(tv::Node* from, const std::string& path) {
        ASSERT_TRUE(tapIn(from, path)) << path;
        settle();
        TipsManager::getInstance()->hideWaiting();
    }
    // Returns whatever screen is current once the answers are in, which need not be the one asked
    // for; callers that need its type cast the result and check for null.
    ViewBase* showAndSettle(int viewId) {
        ViewManger::getInstance()->showView(viewId);
        settle();
        TipsManager::getInstance()->hideWaiting();
        return ViewManger::getInstance()->getCurrView();
    }
    template <class Argument>
    ViewBase* showAndSettle(int viewId, const Argument& argument) {
        ViewManger::getInstance()->showView(viewId, argument);
        settle();
        TipsManager::getInstance()->hideWaiting();
        return ViewManger::getInstance()->getCurrView();
    }
    // The my page's question about the application: its state and the role.
    std::pair<int, int> lookAtMyPage(int userId) {
        // Stays at -1, -1 when no success event comes, a pair no expectation uses, so a lost
        // answer shows as a mismatch.
        std::pair<int, int> seen{-1, -1};
        auto* listener = EventCenter::getInstance()->listen(MyZVHandler::kMyZvInfoSuccess,
                                                            [&seen](const MyPageInfo& page) {
                                                                seen = {page.state, page.role};
                                                            });
        NetHttp::getInstance()->queryMyZvInfo(userId);
        settle();
        // The listener writes through a reference to the local, so it has to go before the
        // function returns; a later event would otherwise write into a dead variable.
        EventCenter::getInstance()->removeListener(listener);
        return seen;
    }
    // The store page a customer is shown of the shop or celebrity.
    MingxingShopInfo storePage(int shopUserId) {
        MingxingShopInfo seen;
        auto* listener = EventCenter::getInstance()->listen(
            StarShopHandler::kDarenInfoBack,
            [&seen](const MingxingShopInfo& page) { seen = page; });
        NetHttp::getInstance()->queryMingXingShopInfo(shopUserId, 0);
        settle();
        EventCenter::getInstance()->removeListener(listener);
        return seen;
    }
    // The celebrity edition's own login, as its login screen sends it.
    void logInNatively(const std::string& mobile, const std::string& password) {
        // The logout clears the former user before the login is sent, so a refused login cannot
        // pass for the old session. The edition stays switched afterwards: going back to the
        // shop's owner needs APP_DEFINE reset first.
        useMingrenEdition();
        DataCenter::getInstance()->logout();
        NetHttp::getInstance()->sendLogin(mobile, password);
        settle();
    }
    // A tap on the first box's field attaches the keyboard, and the digits go in as one string.
    // Detaching afterwards lets the next row start with a tap of its own.
    void typePassword(ViewBase* panel, const std::string& row, const std::string& digits) {
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(tapIn(panel->rootWidget(), row + "/Panel_mima/Image_1/TextField_num"));
        tv::ImeDispatcher::getInstance()->insertText(digits);
        tv::ImeDispatcher::getInstance()->detach();
    }
    // Where each of the shop menu's entries leads, as ShopEntryTest reads it.
    std::vector<std::string> shopMenu() {
        std::vector<std::string> reached;
        for (int entry = 1; entry <= DarenShopGMView::kEntries; ++entry) {
            // Emptied so that each round opens the menu from the same state, whatever screen the
            // entry before it led to.
            ViewManger::getInstance()->clearHistory();
            showAndSettle(ViewId::DarenShopGMView);
            EXPECT_TRUE(tap("Panel_" + std::to_string(entry)));
            step();
            // Still being on the menu means the entry was refused, and its message is recorded;
            // otherwise it is the id of the screen reached. Place 0 of the list belongs to
            // Panel_1.
            reached.push_back(currentId() == ViewId::DarenShopGMView ? messageText()
                                                                     : std::to_string(currentId()));
        }
        return reached;
    }
};

TEST_F(BusinessRoadsTest, StylistApplicationReachesTheApprovedShopMenu) {
    logIn(57);
    // The pay-password flag starts at 0, so the hasPayPassword() checked further down has to come
    // from the password panel on this road.
    host().setPayPwdFlag(0);
    // Goes into the history first, so there is a screen behind KaiSheDianPuView for the success
    // popup to return to.
    ViewManger::getInstance()->showView(ViewId::MyZvView);
    showAndSettle(ViewId::KaiSheDianPuView);
    tapThrough("Button_ziliao");
    ASSERT_EQ(currentId(), ViewId::SubmitRenzhenView);
    auto* wizard = ViewManger::getInstance()->getCurrViewAs<SubmitRenzhenView>();

    // Profile: name, ID number and the two photos from the album.
    typeInto("Panel_ziliao/Panel_xingming/TextField_1", "王小雅");
    typeInto("Panel_ziliao/Panel_shenfenzheng/TextField_1", kValidId);
    for (const char* photo : {"Panel_ziliao/Image_zhengjian", "Panel_ziliao/Image_banshen"}) {
        ASSERT_TRUE(tap(photo));
        ASSERT_TRUE(tap("Panel_ziliao/Panel_main4/Button_xiangce"));
        // substr(13) cuts the prefix "Panel_ziliao/", which is 13 characters long, so the first
        // photo becomes Image_zhengjian.png and the second gets another name.
        pickPicture(samplePicture(std::string(photo).substr(13) + ".png"));
        settle();
        TipsManager::getInstance()->hideWaiting();
    }
    // Counts the uploads of a command that the server accepted: the answer has to be a JSON object
    // with responseCode 1, and the request must have carried a file. The parse and type checks
    // come before GetInt(), because rapidjson asserts when a value is read as the wrong type.
    const auto uploads = [&](int command) {
        int count = 0;
        for (const auto& entry : demoServer().journal().entries()) {
            rapidjson::Document answer;
            answer.Parse(entry.answer.c_str());
            const bool accepted = !answer.HasParseError() && answer.IsObject() &&
                                  answer.HasMember("responseCode") &&
                                  answer["responseCode"].IsInt() &&
                                  answer["responseCode"].GetInt() == 1 && !entry.files.empty();
            count += entry.command == command && accepted ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(uploads(Cmd::kUploadCardFront), 1);
    EXPECT_EQ(uploads(Cmd::kUploadCardBack), 1);
    tapThrough("Button_xiayibu");
    ASSERT_EQ(wizard->currentStep(), 1);

    // Security: the bound number (asked of the server) and the code it texted.
    ASSERT_EQ(fieldText("Panel_anquan1_2/Panel_shoujihao/TextField_1"), "13800000057");
    tapThrough("Panel_anquan1_2/Panel_yanzhengma/Button_158");
    typeInto("Panel_anquan1_2/Panel_yanzhengma/TextField_1", kSmsCode);
    tapThrough("Button_xiayibu");
    ASSERT_EQ(wizard->currentStep(), 2);

    // Pay password and bank card.
    tapThrough("Panel_anquan1/Panel_zhifumima");
    ViewBase* pass = panel(ViewId::SheZhifuPassView);
    typePassword(pass, "Panel_1", "135790");
    typePassword(pass, "Panel_1_0", "135790");
    ASSERT_TRUE(tapIn(pass->rootWidget(), "Panel_daohang/Label_xiayibu"));
    step();
    // The bank card row is tapped twice. Between the taps Image_2 of the box in Panel_main2 is
    // tapped, and the card panel is expected after the second one.
    tapThrough("Panel_anquan1/Panel_yinhangka");
    tapThrough("Panel_main2/Panel_tanchukuang/Image_2");
    tapThrough("Panel_anquan1/Panel_yinhangka");
    ViewBase* card = panel(ViewId::TianJiaBankCardView);
    ASSERT_NE(card, nullptr);
    typeInto(card->rootWidget(), "Panel_leixing/Panel_shoujihao/TextField_1", "王小雅");
    typeInto(card->rootWidget(), "Panel_leixing/Panel_yanzhengma/TextField_1", kCard);
    ASSERT_TRUE(tapIn(card->rootWidget(), "Panel_leixing/Panel_kaleixing"));
    auto* banks = dynamic_cast<tv::ScrollView*>(findWidget(card->rootWidget(), "ScrollView_73"));
    // The next line picks the child at index 4, so fewer than five banks would read past the end.
    ASSERT_GE(banks->getChildrenCount(), 5u);
    ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(banks->getChildren()[4])));
    ASSERT_TRUE(tapIn(card->rootWidget(), "Panel_leixing/Label_xieyi"));
    ASSERT_TRUE(tapIn(card->rootWidget(), "Panel_daohang/Label_xiayibu"));
    step();
    ASSERT_TRUE(wizard->hasPayPassword() && wizard->hasBankCard());

    // The application goes out; the success popup leads back past the entry.
    tapThrough("Button_xiayibu");
    ASSERT_TRUE(widgetAt("Panel_main3")->isVisible());
    tapThrough("Panel_main3/Panel_tanchukuang/Image_2");
    EXPECT_EQ(currentId(), ViewId::MyZvView);

    // The reviewer: under review at the first look, approved at the next.
    EXPECT_EQ(lookAtMyPage(57), std::make_pair(0, 3));
    // Asking moves the review on: the first answer is state 0 with role 3, the second state 1 with
    // role 1. An extra lookAtMyPage() before these lines would shift the answers.
    EXPECT_EQ(lookAtMyPage(57), std::make_pair(1, 1));
    // The shop menu opens the new shop's profile.
    ViewManger::getInstance()->showView(ViewId::DarenShopGMView);
    step();
    tapThrough("Panel_4");
    ASSERT_EQ(currentId(), ViewId::DianpuziliaoView);
    EXPECT_TRUE(ViewManger::getInstance()->getCurrViewAs<DianpuziliaoView>()->hasProfile());
    EXPECT_EQ(textAt("Panel_1/Label_name"), "小雅");
}

// Secrets the application carries never reach the log.
TEST_F(BusinessRoadsTest, TheApplicationsSecretsStayOutOfTheLog) {
    logIn(57);
    ShenQingDarenVo& form = DataCenter::getInstance()->m_shenQingDaren;
    form = ShenQingDarenVo();
    form.name = "王小雅";
    form.identity = kValidId;
    form.password = "135790";
    form.cardOwner = "王小雅";
    form.bankCard = kCard;
    form.bankName = "招商银行";
    // Three requests go out without the screens, because together they carry the six strings
    // searched for below. The log is read after settle(), so lines written while the answers
    // arrive count too.
    NetHttp::getInstance()->shenQingDaren(form);
    NetHttp::getInstance()->sendZhifuYanzhen(57, "13800000057", kSmsCode);
    NetHttp::getInstance()->createSubAccount(kStylist, "13900000399", "secret-pw", "975310");
    settle();
    for (const char* secret : {kValidId, "135790", kCard, kSmsCode, "secret-pw", "975310"})
        EXPECT_FALSE(LogCapture::instance().contains(secret)) << secret;
}

TEST_F(BusinessRoadsTest, CelebrityApplicationIsAccepted) {
    logIn(57);
    ViewManger::getInstance()->showView(ViewId::MyZvView);
    showAndSettle(ViewId::ShenQingMinrenView);
    const std::pair<const char*, const char*> fields[] = {
        {"Panel_xingming", "王小雅"},       {"Panel_yiming", "小雅"},
        {"Panel_shenfenzheng", kValidId},   {"Panel_leixing", "时尚博主"},
        {"Panel_shoujihao", "13800000057"}, {"Panel_zhanghao", "xiaoya_style"}};
    for (const auto& [name, text] : fields)
        typeInto(std::string(name) + "/TextField_xuanxiang", text);
    ASSERT_TRUE(tap("Panel_3"));
    typeInto("Panel_guowangjingli/Panel_zhengmingren/TextField_mima", "李老师");
    typeInto("Panel_guowangjingli/Panel_lianxifangshi/TextField_mima", "13900000139");
    typeInto("Panel_guowangjingli/Panel_kuang/TextField_kuang", "主持过三季时尚节目");
    ASSERT_TRUE(tap("Panel_daohang/Label_finish"));
    tapThrough("Button_tijiao");
    EXPECT_EQ(messageText(), "我们已经受理你的申请，将在1-3天内给你答复");
    step();
    EXPECT_EQ(currentId(), ViewId::MyZvView);
}

TEST_F(BusinessRoadsTest, ShopProfileIsSavedAndReadBack) {
    logIn(kStylist);
    ViewManger::getInstance()->showView(ViewId::DarenShopGMView);
    step();
    tapThrough("Panel_4");
    ASSERT_EQ(currentId(), ViewId::DianpuziliaoView);
    EXPECT_EQ(textAt("Panel_shanchangfengge/Label_1"), "韩系,通勤,简约");
    ASSERT_TRUE(tap("Panel_huifushijian"));
    auto* hours = dynamic_cast<tv::ScrollView*>(widgetAt("Panel_shijiankuang/ScrollView_time"));
    // Index 5 is the hour 6, as the rows count from 1; the label and reply_longer below both
    // expect 6.
    ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(hours->getChildren()[5])));
    ASSERT_TRUE(tap("Panel_shanchangfengge"));
    // The two taps turn one style off and another on: 韩系,通勤,简约 becomes 韩系,欧美,简约. The new style
    // stands between the other two, so the text does not follow the order of the taps.
    ASSERT_TRUE(tap("Panel_fengge/ScrollView_fengge/Image_4"));
    ASSERT_TRUE(tap("Panel_fengge/ScrollView_fengge/Image_2"));
    ASSERT_TRUE(tap("Panel_fengge/ScrollView_fengge/Button_queding"));
    tapThrough("Button_baocun");
    ASSERT_EQ(currentId(), ViewId::DarenShopGMView);

    tapThrough("Panel_4");
    EXPECT_EQ(textAt("Panel_huifushijian/Label_1"), "6");
    EXPECT_EQ(textAt("Panel_shanchangfengge/Label_1"), "韩系,欧美,简约");
    // The customers' store page shows the settings saved.
    const MingxingShopInfo page = storePage(kStylist);
    EXPECT_EQ(page.reply_longer, 6);
    // This value, the slogan and the price were not touched on the screen; they have to survive a
    // save that changes other settings.
    EXPECT_EQ(page.operation_longer, 8);
    EXPECT_EQ(page.majorStyle, "韩系,欧美,简约");
    EXPECT_EQ(page.slogan, "穿出自己的样子");
    EXPECT_FLOAT_EQ(page.price, 30);
}

TEST_F(BusinessRoadsTest, CommentsArePagedUntilTheLastOne) {
    auto* comments =
        dynamic_cast<PingLunGMView*>(showAndSettle(ViewId::PingLunGMView, tv::Value(kStylist)));
    ASSERT_NE(comments, nullptr);
    std::vector<int> rows{comments->rowCount()};
    // A pull at the end of the list asks for the next page. Nine comments arrive as 4, 4 and 1,
    // and the last pull finds nothing more, so the count stays at 9.
    for (int i = 0; i < 3; ++i) {
        comments->list()->jumpToBottom();
        drag(tv::Vec2(360, 600), tv::Vec2(0, 100));
        settle();
        rows.push_back(comments->rowCount());
    }
    EXPECT_EQ(rows, (std::vector<int>{4, 8, 9, 9}));
}

// A shop buys a staff login, gives it two rights, and the login holds just those; a right
// taken back is gone at the next login.
TEST_F(BusinessRoadsTest, SubAccountIsBoughtLogsInWithItsRightsAndLosesARevokedOne) {
    logIn(kStylist);
    auto* list = dynamic_cast<SubAccountGMView*>(
        showAndSettle(ViewId::SubAccountGMView, tv::Value(kStylist)));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->list()->getChildrenCount(), 1u);
    tapThrough("Panel_daohang/Button_4");
    ASSERT_TRUE(tap("Label_xieyi"));
    tapThrough("Panel_daohang/Label_chuangjian");
    auto* wizard = ViewManger::getInstance()->getCurrViewAs<SubAccountTableView>();
    ASSERT_NE(wizard, nullptr);
    typeInto("Panel_1/Image_zhanghao/TextField_1", "13900000321");
    typeInto("Panel_1/Image_mima/TextField_1", "staff-pw");
    typeInto("Panel_1/Image_chongfumima/TextField_1", "staff-pw");
    tapThrough("Panel_1/Button_yanzhengma");
    typeInto("Panel_1/Image_yanzhengma/TextField_1", kSmsCode);
    tapThrough("Button_xiayibu");
    // Here the payment comes between the account details and the rights; the celebrity edition
    // goes straight to the rights.
    ASSERT_EQ(wizard->step(), SubAccountTableView::kPaymentStep);
    EXPECT_EQ(textAt("Panel_3/Panel_1/Label_jiage1"), "30");
    EXPECT_EQ(textAt("Panel_3/Panel_2/Panel_zelvor/Label_jiage1"), "1200");

    tapThrough("Button_xiayibu");
    ViewBase* pay = panel(ViewId::ZelvorAccountPayView);
    ASSERT_NE(pay, nullptr);
    // Paying takes two panels over the wizard: the password goes into the first, and the button of
    // the second moves the wizard on to the rights.
    typeInto(pay->rootWidget(), "Panel_1/Panel_mima/Image_1/TextField_num", kPayPassword);
    tapThrough(pay->rootWidget(), "Button_xiayibu");
    ViewBase* paid = panel(ViewId::QuerenZhifuView);
    ASSERT_NE(paid, nullptr);
    ASSERT_TRUE(tapIn(paid->rootWidget(), "Button_xiayibu"));
    step();
    ASSERT_EQ(wizard->step(), SubAccountTableView::kRightsStep);
    const int subId = wizard->subId();
    EXPECT_GT(subId, 0);
    ASSERT_TRUE(tap("Panel_2/Panel_bianji/Image_tubiao"));
    ASSERT_TRUE(tap("Panel_2/Panel_fensixiuguanli/Image_tubiao"));
    tapThrough("Button_xiayibu");
    list = ViewManger::getInstance()->getCurrViewAs<SubAccountGMView>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->list()->getChildrenCount(), 2u);

    // The staff login holds 1 and 7: the profile and the fans, not the sub-accounts.
    logInNatively("13900000321", "staff-pw");
    DataCenter* user = DataCenter::getInstance();
    ASSERT_TRUE(user->m_isLogin);
    // A staff login carries the shop's id in m_userId and its own in m_subId; m_isSelf is 0 for
    // it, against the 1 set below for the owner.
    EXPECT_EQ(user->m_isSelf, 0);
    EXPECT_EQ(user->m_subId, subId);
    EXPECT_EQ(user->m_userId, kStylist);
    EXPECT_EQ(user->m_authority, (std::vector<int>{1, 7}));
    const std::string refused = DarenShopGMView::kNoRightText;
    EXPECT_EQ(shopMenu(), (std::vector<std::string>{std::to_string(ViewId::OrderGMView), refused,
                                                    std::to_string(ViewId::FansManagerView),
                                                    std::to_string(ViewId::DianpuziliaoView)}));

    // The shop takes the fans back.
    APP_DEFINE = kUserAppDef;
    // The edition had to be reset first, as logInNatively() left it changed. m_isSelf is set by
    // hand for the same reason: the staff login left it at 0.
    logIn(kStylist);
    user->m_isSelf = 1;
    showAndSettle(ViewId::SubAccountInfoView,
                  tv::ValueVector{tv::Value(subId), tv::Value("13900000321")});
    // The same icon that granted 7 in the wizard; a tap on a right already held takes it away.
    ASSERT_TRUE(tap("Panel_2/Panel_fensixiuguanli/Image_tubiao"));
    tapThrough("Button_baocun");
    // The rights come with the login, so a new one is needed before the change shows in
    // m_authority.
    logInNatively("13900000321", "staff-pw");
    EXPECT_EQ(user->m_authority, (std::vector<int>{1}));
    // Entry 1 still opens without 7, while entries 3 and 4, open before, now answer with the
    // refusal.
    EXPECT_EQ(shopMenu(), (std::vector<std::string>{std::to_string(ViewId::OrderGMView), refused,
                                                    refused, refused}));
}

TEST_F(BusinessRoadsTest, CelebrityEditionRegistersASubAccountAtOnce) {
    // The account details lead straight to the rights, with no payment in between. The buttons sit
    // inside Panel_1 and Panel_2 here, so their paths differ from those in the shop's wizard.
    logInNatively("13800000001", "demo123");
    ASSERT_EQ(DataCenter::getInstance()->m_userId, kCelebrity);
    ViewManger::getInstance()->showView(ViewId::MingrenMyZvView);
    step();
    showAndSettle(ViewId::SubAccountGMView, tv::Value(kCelebrity));
    tapThrough("Panel_daohang/Button_4");
    ASSERT_TRUE(tap("Label_xieyi"));
    tapThrough("Panel_daohang/Label_chuangjian");
    ASSERT_EQ(currentId(), ViewId::SubAccountTableView);
    typeInto("Panel_1/Image_zhanghao/TextField_1", "13900000331");
    typeInto("Panel_1/Image_mima/TextField_1", "helper-pw");
    typeInto("Panel_1/Image_chongfumima/TextField_1", "helper-pw");
    tapThrough("Panel_1/Button_yanzhengma");
    typeInto("Panel_1/Image_yanzhengma/TextField_1", kSmsCode);
    tapThrough("Panel_1/Button_xiayibu");
    ASSERT_TRUE(tap("Panel_2/Panel_renzheng/Image_tubiao"));
    tapThrough("Panel_2/Button_xiayibu");
    auto* list = ViewManger::getInstance()->getCurrViewAs<SubAccountGMView>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->list()->getChildrenCount(), 1u);
    logInNatively("13900000331", "helper-pw");
    EXPECT_EQ(DataCenter::getInstance()->m_authority, (std::vector<int>{9}));
}

// The head photo goes through the crop and six show pictures fill the six places; a new visit
// shows all of them from the server.
TEST_F(BusinessRoadsTest, CelebrityProfileTakesACroppedHeadAndSixShowPictures) {
    logInNatively("13800000001", "demo123");
    ViewManger::getInstance()->showView(ViewId::MingrenMyZvView);
    step();
    showAndSettle(ViewId::MingrenInfoManagerView);
    // The head-crop screen itself cuts the disc and shows the profile manager again.
    ViewManger::getInstance()->registerStandIn<HeadClipView>(ViewId::HeadClipView);
    ASSERT_TRUE(tap("Panel_mingren/Image_head"));
    ASSERT_TRUE(tap("Panel_main4/Button_tousu"));
    const std::string picked = writablePath() + "album-head.png";
    ASSERT_TRUE(writePicture(picked, 240, 320));
    pickPicture(picked);
    settle();
    ASSERT_EQ(currentId(), ViewId::HeadClipView);
    tapThrough("Label_xuanqu");
    ASSERT_EQ(currentId(), ViewId::MingrenInfoManagerView);
    EXPECT_EQ(pictureAt("Panel_mingren/Image_head"), HeadClipView::clipPath());
    // Neither the crop screen nor the manager that opened it may be last in the history, or back
    // would lead there instead of to MingrenMyZvView.
    EXPECT_EQ(ViewManger::getInstance()->history().back(), ViewId::MingrenMyZvView);
    for (int i = 1; i <= MingrenInfoManagerView::kShows; ++i) {
        ASSERT_TRUE(tap("Image_" + std::to_string(i)));
        ASSERT_TRUE(tap("Panel_main4/Button_tousu"));
        pickPicture(samplePicture("show-" + std::to_string(i) + ".png"));
        settle();
        TipsManager::getInstance()->hideWaiting();
    }

    ViewManger::getInstance()->popCurrView();
    // Cleared after leaving, so the list read below holds what the new visit asks for and none of
    // the earlier downloads.
    downloads().clear();
    ASSERT_NE(showAndSettle(ViewId::MingrenInfoManagerView), nullptr);
    // Every picture the new visit asks for is one the server keeps from the uploads.
    std::vector<std::string> uploads;
    for (const std::string& url : downloads().urls())
        if (url.find("/images/celebrity-59-") != std::string::npos) uploads.push_back(url);
    ASSERT_EQ(uploads.size(), 1u + MingrenInfoManagerView::kShows);
    // The fans' store page shows the new head and the six pictures in their places.
    const MingxingShopInfo page = storePage(kCelebrity);
    // The manager asks for the head first, so it is at the front and show i sits at i + 1. If that
    // order of requests changes, these comparisons fail even with the right pictures.
    EXPECT_EQ(page.photo, uploads.front());
    ASSERT_EQ(page.shopShows.size(), size_t{MingrenInfoManagerView::kShows});
    for (size_t i = 0; i < page.shopShows.size(); ++i)
        EXPECT_EQ(page.shopShows[i].imageUrl, uploads[i + 1]) << i;
    httplib::Client server("127.0.0.1", demoServer().port());
    // Cuts off scheme, host and port, since the client already has them and wants the path from
    // /images/ on.
    const std::string path = uploads.back().substr(uploads.back().find("/images/"));
    const auto picture = server.Get(path.c_str());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    // The file has to start with the PNG signature: rfind with position 0 looks at the beginning
    // alone and gives 0 on a match.
    EXPECT_EQ(picture->body.rfind("\x89PNG", 0), 0u);
}

}  // namespace
}  // namespace tvtest

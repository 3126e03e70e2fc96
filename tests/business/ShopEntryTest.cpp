/*
 * Taps the entries of the shop screens under different accounts and compares where each tap leads.
 * afterTap() turns every outcome into a string, a view id or a message, so that one table row can
 * hold the results of a whole menu. Login state lives in the shared DataCenter and outlasts a
 * table row, so the loops reset it before they log in the next account.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BottomNavView.h"
#include "app/DataCenter.h"
#include "app/ViewManger.h"
#include "business/BusinessFixture.h"
#include "business/DarenShopGMView.h"
#include "business/KaiSheDianPuView.h"
#include "business/MingrenMyZvView.h"
#include "business/WoshiMingRenView.h"

namespace tvtest {
namespace {

class ShopEntryTest : public BusinessFixture {
protected:
    void SetUp() override {
        BusinessFixture::SetUp();
        // The application screens are opened, not tested, here.
        standIn({ViewId::ShenQingMinrenView, ViewId::SubmitRenzhenView, ViewId::DianpuziliaoView,
                 ViewId::MingrenInfoManagerView});
    }

    // Opens `viewId`, taps `path` and tells where the tap led: the view now current, or the
    // message shown in its place.
    std::string afterTap(int viewId, const std::string& path) {
        // The history is emptied so that views opened by an earlier tap play no part in this one.
        ViewManger::getInstance()->clearHistory();
        open(viewId);
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function returning a string.
        EXPECT_EQ(currentId(), viewId);
        if (!tap(path)) return "(no widget)";
        step();
        const std::string message = messageText();
        // A change of view outranks a message: if a tap causes both, the view is reported.
        // "(nothing)" means that the tap was delivered but had no visible effect.
        if (currentId() != viewId) return "view " + std::to_string(currentId());
        return message.empty() ? "(nothing)" : message;
    }
};

TEST_F(ShopEntryTest, OpenAShopLeadsToBothApplications) {
    logIn(57);
    EXPECT_EQ(afterTap(ViewId::KaiSheDianPuView, "Button_mingren"),
              "view " + std::to_string(ViewId::ShenQingMinrenView));
    EXPECT_EQ(afterTap(ViewId::KaiSheDianPuView, "Button_ziliao"),
              "view " + std::to_string(ViewId::SubmitRenzhenView));
    EXPECT_EQ(afterTap(ViewId::WoshiMingRenView, "Button_tijiao"),
              "view " + std::to_string(ViewId::ShenQingMinrenView));
}

// `rights` matters only for a sub-account that is logged in. The main account and the logged-out
// row leave it empty, and `mainAccount` has no effect while `loggedIn` is false.
struct MenuCase {
    const char* who;
    bool loggedIn;
    bool mainAccount;
    std::vector<int> rights;
    // "Panel_1" to "Panel_4" of the shop menu.
    std::vector<std::string> entries;
};

// Order management is everybody's; sub-accounts need 99 (and then end in the coming-soon
// message of the plain form), fans management and the shop profile need 7.
TEST_F(ShopEntryTest, ShopMenuOpensWhatTheAccountsRightsAllow) {
    const std::string orders = "view " + std::to_string(ViewId::OrderGMView);
    const std::string comingSoon = "全新功能即将上线，稍后再约。";
    const std::string fans = "view " + std::to_string(ViewId::FansManagerView);
    const std::string profile = "view " + std::to_string(ViewId::DianpuziliaoView);
    const std::string refused = DarenShopGMView::kNoRightText;
    // The entries follow Panel_1 to Panel_4. With right 7 alone, Panel_2 is refused because it
    // wants 99, while Panel_3 and Panel_4 open.
    const MenuCase cases[] = {
        {"main account", true, true, {}, {orders, comingSoon, fans, profile}},
        {"sub-account with 1 and 2", true, false, {1, 2}, {orders, refused, refused, refused}},
        {"sub-account with 7", true, false, {7}, {orders, refused, fans, profile}},
        {"sub-account with 99", true, false, {99}, {orders, comingSoon, refused, refused}},
        {"logged out", false, true, {}, {orders, refused, refused, refused}},
    };
    for (const MenuCase& row : cases) {
        SCOPED_TRACE(row.who);
        // Clears the account of the previous row. Without this the logged-out row, which logs
        // nobody in, would run with the rights of the sub-account before it.
        DataCenter::getInstance()->logout();
        DataCenter::getInstance()->m_isLogin = false;
        if (row.loggedIn && row.mainAccount) logIn(kStylist);
        if (row.loggedIn && !row.mainAccount) logInAsSubAccount(60, row.rights);
        std::vector<std::string> reached;
        for (int entry = 1; entry <= DarenShopGMView::kEntries; ++entry)
            reached.push_back(afterTap(ViewId::DarenShopGMView, "Panel_" + std::to_string(entry)));
        EXPECT_EQ(reached, row.entries);
    }
}

TEST_F(ShopEntryTest, CelebrityMyPageGatesProfileSubAccountsAndAccount) {
    // The edition is chosen before the page is opened for the first time, so that the page is
    // built for it.
    useMingrenEdition();
    const std::string refused = MingrenMyZvView::kNoRightText;
    const char* entries[] = {"Image_ziliao", "Image_zizhanghao", "Image_zhanghu",
                             "Image_xitongshezhi", "Panel_daohang/Button_4"};
    struct Row {
        const char* who;
        int login;  // 0 logged out, 1 main account, 2 sub-account with 1
        std::vector<std::string> reached;
    };
    // Right 1 opens the profile and the account page but not the sub-accounts, where the main
    // account gets the coming-soon message. Settings and messages open for everyone, even when
    // logged out.
    const Row rows[] = {
        {"logged out",
         0,
         {refused, refused, refused, "view " + std::to_string(ViewId::SheziView),
          "view " + std::to_string(ViewId::MessageView)}},
        {"main account",
         1,
         {"view " + std::to_string(ViewId::MingrenInfoManagerView), "全新功能即将上线，稍后再约。",
          "view " + std::to_string(ViewId::UserAccountView),
          "view " + std::to_string(ViewId::SheziView),
          "view " + std::to_string(ViewId::MessageView)}},
        {"sub-account with 1",
         2,
         {"view " + std::to_string(ViewId::MingrenInfoManagerView), refused,
          "view " + std::to_string(ViewId::UserAccountView),
          "view " + std::to_string(ViewId::SheziView),
          "view " + std::to_string(ViewId::MessageView)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.who);
        DataCenter::getInstance()->logout();
        DataCenter::getInstance()->m_isLogin = false;
        if (row.login == 1) logIn(59);
        if (row.login == 2) logInAsSubAccount(61, {1});
        std::vector<std::string> reached;
        for (const char* entry : entries)
            reached.push_back(afterTap(ViewId::MingrenMyZvView, entry));
        EXPECT_EQ(reached, row.reached);
    }
}

TEST_F(ShopEntryTest, CelebrityMyPageShowsTheBarWithTheEditionsTab) {
    // The user edition has to come first: the loop switches to the celebrity edition in its second
    // pass and has no step that switches back.
    for (const bool celebrity : {false, true}) {
        SCOPED_TRACE(celebrity);
        if (celebrity) useMingrenEdition();
        open(ViewId::MingrenMyZvView);
        auto* bar =
            dynamic_cast<BottomNavView*>(ViewManger::getInstance()->getMenu(ViewId::BottomNavView));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->currPage(),
                  celebrity ? MingrenMyZvView::kCelebrityTab : MingrenMyZvView::kUserEditionTab);
        // The bar is a separate menu held by ViewManger, so closing the page must remove it too.
        // This also lets the second pass start without a leftover bar showing the other tab.
        close(ViewId::MingrenMyZvView);
        EXPECT_EQ(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
    }
}

}  // namespace
}  // namespace tvtest

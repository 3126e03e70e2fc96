/*
 * Checks the holder of session data: login state, permissions, the settings a user leaves on the
 * device and the records that screens share. DataCenter is a singleton built on first use, which
 * takes some values from the key-value store at that moment, so tests that vary them release it
 * between rows. The current user id lives in the object, the stored id and the previous user's id
 * in the store; checkLogin, logout and setUserID move values between these places. The ownership
 * tests assert little themselves and rely on the sanitizers to notice a double free or a leak.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DataCenter.h"
#include "app/StoreKeys.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"
#include "support/EngineTempDir.h"

namespace {

// Fetched anew on each call, because TearDown destroys the instance and a kept reference would
// dangle in the next test.
tv::KeyValueStore& kv() { return *tv::KeyValueStore::getInstance(); }

class DataCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stops here rather than pointing the engine at an empty path.
        ASSERT_FALSE(m_dir.path().empty());
        tv::FileUtils::getInstance()->setWritablePath(m_dir.path());
    }
    void TearDown() override {
        // Both singletons outlive a test unless dropped, and values left in either would reach the
        // next one.
        DataCenter::release();
        tv::KeyValueStore::destroyInstance();
    }

    // Gives the device the settings a user leaves behind.
    static void storeUserSettings() {
        kv().setBool(StoreKeys::kYiguiStatus, true);
        kv().setBool(StoreKeys::kHasSetRemo, true);
        kv().setInteger(StoreKeys::kRemoSex, 2);
        for (const char* key : {StoreKeys::kRemoHeight, StoreKeys::kRemoWeight,
                                StoreKeys::kRemoBust, StoreKeys::kRemoWaist, StoreKeys::kRemoHip}) {
            // A value other than 0, which is what a reset writes; the sex is stored as 2 for the
            // same reason, as a reset gives 1.
            kv().setInteger(key, 170);
        }
    }
    // The integer defaults are chosen to fail: a missing key reads as 1 or -1, never as the 2 or
    // 170 stored before.
    static bool userSettingsKept() {
        bool kept = kv().getBool(StoreKeys::kYiguiStatus) && kv().getBool(StoreKeys::kHasSetRemo) &&
                    kv().getInteger(StoreKeys::kRemoSex, 1) == 2;
        for (const char* key : {StoreKeys::kRemoHeight, StoreKeys::kRemoWeight,
                                StoreKeys::kRemoBust, StoreKeys::kRemoWaist, StoreKeys::kRemoHip}) {
            kept = kept && kv().getInteger(key, -1) == 170;
        }
        return kept;
    }
    // A reset writes the values and does not just remove the keys: with these defaults a missing
    // key reads as true or -1 and fails the check.
    static bool userSettingsReset() {
        bool reset = !kv().getBool(StoreKeys::kYiguiStatus, true) &&
                     !kv().getBool(StoreKeys::kHasSetRemo, true) &&
                     kv().getInteger(StoreKeys::kRemoSex, -1) == 1;
        for (const char* key : {StoreKeys::kRemoHeight, StoreKeys::kRemoWeight,
                                StoreKeys::kRemoBust, StoreKeys::kRemoWaist, StoreKeys::kRemoHip}) {
            reset = reset && kv().getInteger(key, -1) == 0;
        }
        return reset;
    }

    // A member goes with the fixture object, after TearDown, so it outlives both singletons.
    tvtest::EngineTempDir m_dir;
};

// One session state and one question put to it. isSelf is 1 for a main account and 0 for a
// sub-account, the kind for which the permission list counts.
struct AuthorityRow {
    const char* label;
    int userId;
    bool isLogin;
    int isSelf;
    std::vector<int> permissions;
    int asked;
    bool granted;
};

// A positive id and the login flag are both required before anything else counts. Then a main
// account gets whatever it asks for, while a sub-account needs the permission in its list, except
// for 100: with {1, 8} it gets 8 and 100 but not 7.
TEST_F(DataCenterTest, AuthorityFollowsLoginAccountKindAndPermissionList) {
    const std::vector<AuthorityRow> rows = {
        {"fresh install, account", 0, false, 1, {}, 100, false},
        {"id but not logged in", 12, false, 1, {}, 100, false},
        {"logged in without id", 0, true, 1, {}, 7, false},
        {"main account, fans", 12, true, 1, {}, 7, true},
        {"main account, sub-accounts", 12, true, 1, {}, 99, true},
        {"sub-account, listed", 12, true, 0, {1, 8}, 8, true},
        {"sub-account, account always", 12, true, 0, {1, 8}, 100, true},
        {"sub-account, unlisted", 12, true, 0, {1, 8}, 7, false},
        {"sub-account, empty list", 12, true, 0, {}, 1, false},
        {"negative id", -3, true, 1, {}, 100, false},
    };
    for (const auto& row : rows) {
        // Fetched inside the loop, since the release at the end of each row leaves the old pointer
        // dangling.
        DataCenter* dc = DataCenter::getInstance();
        dc->setUserID(row.userId);
        dc->m_isLogin = row.isLogin;
        dc->m_isSelf = row.isSelf;
        dc->m_authority = row.permissions;
        EXPECT_EQ(dc->hasAuthority(row.asked), row.granted) << row.label;
        DataCenter::release();
    }
}

TEST_F(DataCenterTest, CheckLoginNeedsAStoredIdAndTheLoggedInFlag) {
    DataCenter* dc = DataCenter::getInstance();
    EXPECT_FALSE(dc->checkLogin());  // fresh install

    kv().setInteger(StoreKeys::kUserId, 12);
    EXPECT_FALSE(dc->checkLogin());
    EXPECT_EQ(dc->m_userId, 0) << "the stored id becomes current only after the account check";

    dc->m_isLogin = true;
    // A successful check has a side effect: it copies the stored id 12 into m_userId.
    EXPECT_TRUE(dc->checkLogin());
    EXPECT_EQ(dc->m_userId, 12);
}

TEST_F(DataCenterTest, LogoutRemembersTheUserAndClearsTheCurrentOne) {
    DataCenter* dc = DataCenter::getInstance();
    dc->setUserID(12);
    dc->m_isLogin = true;
    kv().setInteger(StoreKeys::kUserId, 12);

    dc->logout();
    EXPECT_EQ(kv().getInteger(StoreKeys::kOldUserId), 12);
    // The default -1 tells a stored zero from a missing key.
    EXPECT_EQ(kv().getInteger(StoreKeys::kUserId, -1), 0);
    EXPECT_EQ(dc->m_userId, 0);
    EXPECT_TRUE(dc->m_isLogin) << "the flag stays; the zero ids make every check fail";
    EXPECT_FALSE(dc->checkLogin());
    EXPECT_FALSE(dc->hasAuthority(100));
}

TEST_F(DataCenterTest, AnotherUserAfterLogoutGetsFreshSettings) {
    DataCenter* dc = DataCenter::getInstance();
    dc->setUserID(12);
    storeUserSettings();
    dc->logout();

    // The old id is 12 after the logout and 15 differs from it, so the settings are reset. The old
    // id then becomes 0, and later logins do not reset again until someone logs out.
    dc->setUserID(15);
    EXPECT_EQ(dc->m_userId, 15);
    EXPECT_TRUE(userSettingsReset());
    EXPECT_EQ(kv().getInteger(StoreKeys::kOldUserId, -1), 0);
}

TEST_F(DataCenterTest, SettingsStayForTheSameUserAndWithoutALogout) {
    DataCenter* dc = DataCenter::getInstance();
    dc->setUserID(12);
    storeUserSettings();
    dc->logout();
    // The new id equals the remembered 12, so nothing is reset, and the old id stays in place for
    // a later, different user.
    dc->setUserID(12);
    EXPECT_TRUE(userSettingsKept()) << "the same user again";
    EXPECT_EQ(kv().getInteger(StoreKeys::kOldUserId), 12);

    // Zero stands for no earlier user; 15 differs from it, but that alone must not trigger a
    // reset.
    kv().setInteger(StoreKeys::kOldUserId, 0);
    dc->setUserID(15);
    EXPECT_TRUE(userSettingsKept()) << "nobody logged out before";

    kv().setInteger(StoreKeys::kOldUserId, 12);
    dc->setUserID(0);
    EXPECT_TRUE(userSettingsKept()) << "no new user";
}

// The start-up account check fails before the stored id became current: the id that leaves is
// the stored one, so the next user still learns whose settings these are.
TEST_F(DataCenterTest, AFailedAccountCheckKeepsTheLeavingUserAsTheOldOne) {
    DataCenter* dc = DataCenter::getInstance();
    kv().setInteger(StoreKeys::kUserId, 12);
    storeUserSettings();
    ASSERT_EQ(dc->m_userId, 0);
    // The current id is still zero here, so logout falls back to the stored 12.
    dc->logout();
    EXPECT_EQ(kv().getInteger(StoreKeys::kOldUserId), 12);
    EXPECT_EQ(kv().getInteger(StoreKeys::kUserId, -1), 0);

    dc->setUserID(15);
    EXPECT_TRUE(userSettingsReset()) << "another user gets fresh settings";

    kv().setInteger(StoreKeys::kOldUserId, 12);
    dc->setUserID(0);
    // Neither a current nor a stored user is left. Overwriting the 12 with 0 would let the next
    // user inherit these settings.
    dc->logout();
    EXPECT_EQ(kv().getInteger(StoreKeys::kOldUserId), 12) << "nobody to remember: the old id stays";
}

struct SexRow {
    const char* label;
    bool stored;
    int storedValue;
    int remoSex;
};

// A stored 1 becomes 2 and other stored values become 1. A missing key counts as 1, so it also
// gives 2.
TEST_F(DataCenterTest, ModelSexComesFromTheStoredSettingTheOtherWayRound) {
    const std::vector<SexRow> rows = {
        {"missing", false, 0, 2},
        {"1", true, 1, 2},
        {"2", true, 2, 1},
        {"other", true, 7, 1},
    };
    for (const auto& row : rows) {
        // Clears the previous row's value, or the "missing" case would depend on the order of the
        // rows.
        kv().removeKey(StoreKeys::kRemoSex);
        if (row.stored) kv().setInteger(StoreKeys::kRemoSex, row.storedValue);
        // The setting is read when the instance is built, so it has to be stored before this call
        // and the instance released after it.
        EXPECT_EQ(DataCenter::getInstance()->m_remoSex, row.remoSex) << row.label;
        DataCenter::release();
    }
}

TEST_F(DataCenterTest, OrderPayIsCreatedOnceAndReused) {
    DataCenter* dc = DataCenter::getInstance();
    OrderPayVo* pay = dc->getOrderPay();
    ASSERT_NE(pay, nullptr);
    EXPECT_TRUE(pay->orderId.empty());
    EXPECT_EQ(pay->orderType, 0);
    pay->orderId = "A1";
    // The same object comes back, so details filled in by one caller are seen by the next; callers
    // must not delete it.
    EXPECT_EQ(dc->getOrderPay(), pay);
    EXPECT_EQ(dc->getOrderPay()->orderId, "A1");
}

TEST_F(DataCenterTest, ModelRecordForTheShownSex) {
    DataCenter* dc = DataCenter::getInstance();
    auto* boy = new ReMoData();
    // The setters take ownership, so the test frees neither record.
    auto* girl = new ReMoData();
    dc->setBoyRemoData(boy);
    dc->setGirlRemoData(girl);
    dc->m_remoSex = 1;
    EXPECT_EQ(dc->getRemoData(), boy);
    dc->m_remoSex = 2;
    EXPECT_EQ(dc->getRemoData(), girl);
}

// The sanitizers are the judges here: a record freed twice, or freed while still held, fails.
TEST_F(DataCenterTest, ModelRecordsAreFreedOnceEvenWhenBothSexesShareOne) {
    DataCenter* dc = DataCenter::getInstance();
    auto* shared = new ReMoData();
    // Gives the record something to lose: if it were freed too early, reading its parts below
    // would touch dead memory.
    shared->addPart(new ReMoPartData());
    dc->setBoyRemoData(shared);
    dc->setGirlRemoData(shared);
    dc->setBoyRemoData(shared);  // the same pointer changes nothing
    ASSERT_EQ(dc->getBoyRemoData(), shared);

    auto* boy = new ReMoData();
    dc->setBoyRemoData(boy);  // the girl still holds the shared record
    ASSERT_EQ(dc->getGirlRemoData(), shared);
    EXPECT_EQ(dc->getGirlRemoData()->parts().size(), 1u);

    dc->setGirlRemoData(boy);  // the shared record is held by nobody now and goes
    EXPECT_EQ(dc->getGirlRemoData(), boy);
    DataCenter::release();  // one record held twice: one free
}

TEST_F(DataCenterTest, ReleaseFreesTwoDistinctModelRecords) {
    DataCenter* dc = DataCenter::getInstance();
    dc->setBoyRemoData(new ReMoData());
    dc->setGirlRemoData(new ReMoData());
    // Clearing frees the record and leaves the slot ready for another.
    dc->setGirlRemoData(nullptr);
    dc->setGirlRemoData(new ReMoData());
    dc->m_darenOrderInfo = std::make_unique<DarenOrderInfoRes>();
    dc->m_darenOrderInfo->garments.push_back(std::make_unique<YiGuiImg>());
    DataCenter::release();  // the leak checker reports anything left behind
}

TEST_F(DataCenterTest, RequirementIsReplacedAndTheSameOneKept) {
    DataCenter* dc = DataCenter::getInstance();
    auto* first = new DapeiYaoQiu();
    first->starId = 5;
    dc->setDapeiYaoqiu(first);
    // Setting the held pointer again must not free it first; reading starId below would then hit
    // freed memory.
    dc->setDapeiYaoqiu(first);
    ASSERT_EQ(dc->getDapeiYaoqiu(), first);
    EXPECT_EQ(first->starId, 5);
    dc->setDapeiYaoqiu(new DapeiYaoQiu());
    EXPECT_NE(dc->getDapeiYaoqiu(), nullptr);
    dc->setDapeiYaoqiu(nullptr);
    EXPECT_EQ(dc->getDapeiYaoqiu(), nullptr);
    dc->setDapeiYaoqiu(new DapeiYaoQiu());  // freed by release
}

TEST_F(DataCenterTest, DecorationPackagesAreFoundByIdAndDestroyed) {
    DataCenter* dc = DataCenter::getInstance();
    // Id 4 appears twice on purpose: the lookup returns the first match, index 0.
    for (int id : {4, 9, 4}) {
        dc->m_yiGuiStyles.push_back(std::make_unique<YiGuiStyle>());
        dc->m_yiGuiStyles.back()->wardrobePackageId = id;
    }
    EXPECT_EQ(dc->getYiGuiStyle(4), dc->m_yiGuiStyles[0].get());
    EXPECT_EQ(dc->getYiGuiStyle(9), dc->m_yiGuiStyles[1].get());
    EXPECT_EQ(dc->getYiGuiStyle(1), nullptr);
    // Destroys the packages themselves, so pointers returned by getYiGuiStyle before this call are
    // dead.
    dc->destroyYiGuiStyle();
    EXPECT_TRUE(dc->m_yiGuiStyles.empty());
    EXPECT_EQ(dc->getYiGuiStyle(4), nullptr);
}

TEST_F(DataCenterTest, StartsWithTheDefaultsOtherScreensRelyOn) {
    DataCenter* dc = DataCenter::getInstance();
    EXPECT_EQ(dc->m_isSelf, 1);
    EXPECT_EQ(dc->m_appId, 1);
    EXPECT_FALSE(dc->m_isLogin);
    // Asserted first, because the loop below would pass on an empty list.
    ASSERT_EQ(dc->m_headChoices.size(), 6u);
    for (const auto& choice : dc->m_headChoices) EXPECT_EQ(choice.asInt(), 1);
    EXPECT_EQ(dc->getBoyRemoData(), nullptr);
    EXPECT_EQ(dc->getDapeiYaoqiu(), nullptr);
}

}  // namespace

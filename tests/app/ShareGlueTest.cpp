/*
 * Drives shareButtonClick and shareCallBack and checks both ends: the settings and content handed
 * to the share kit, and the message and log line that follow an answer. A test that calls
 * useRecordingKit gets a kit that writes into m_kit and stores the callback without running it.
 * The desktop test installs no factory, so a click there goes through to an answer on a later
 * step(). The kit is a shared instance holding a reference into the fixture, so teardown destroys
 * it before the fixture goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/ShareGlue.h"
#include "app/TipsManager.h"
#include "platform/share/DesktopShareKit.h"
#include "platform/ui/Text.h"
#include "support/AppTestFixture.h"
#include "support/LogCapture.h"

namespace {

// What the glue told the kit, kept after the kit is gone.
struct KitRecord {
    // A list, not a single string, so that a second setAppKey call for one click would show up in
    // the comparison.
    std::vector<std::string> appKeys;
    std::string weChatId, weChatSecret, qqId, qqKey;
    bool sinaSet = false;
    bool logEnabled = false;
    std::string targetUrl;
    std::vector<int> platforms;
    std::string text, image;
    tv::ShareKit::Callback callback;
};

// Holds a reference, so the record must outlive the kit.
class RecordingShareKit : public tv::ShareKit {
public:
    explicit RecordingShareKit(KitRecord& record) : m_record(record) {}
    void setAppKey(const std::string& appKey) override { m_record.appKeys.push_back(appKey); }
    void setWeChatAppId(const std::string& appId, const std::string& appSecret) override {
        m_record.weChatId = appId;
        m_record.weChatSecret = appSecret;
    }
    void setQQAppIdAndAppKey(const std::string& appId, const std::string& appKey) override {
        m_record.qqId = appId;
        m_record.qqKey = appKey;
    }
    void setSinaWeiboAppKey(const std::string&, const std::string&, const std::string&) override {
        m_record.sinaSet = true;
    }
    void setLogEnable(bool enabled) override { m_record.logEnabled = enabled; }
    void setTargetUrl(const std::string& url) override { m_record.targetUrl = url; }
    void setPlatforms(const std::vector<int>& platforms) override {
        m_record.platforms = platforms;
    }
    void openShare(const std::string& text, const std::string& imagePath,
                   Callback callback) override {
        m_record.text = text;
        m_record.image = imagePath;
        // Kept but never called here, so a recorded share has no outcome and shows no message.
        m_record.callback = std::move(callback);
    }

private:
    KitRecord& m_record;
};

// Gives "" both when there is no message box and when the box has no text; messageText() is asked
// only once a box exists.
std::string shownMessage() {
    TipsManager* tips = TipsManager::getInstance();
    tv::Text* text = tips->messageBox() ? tips->messageText() : nullptr;
    return text ? text->getString() : "";
}

class ShareGlueTest : public tvtest::AppTestFixture {
protected:
    // The kit goes first, while m_kit still exists. The factory captures this fixture, so it is
    // cleared too, or a later test could call it with a dead pointer.
    void TearDown() override {
        tv::ShareKit::destroyInstance();
        tv::ShareKit::setFactory({});
        AppTestFixture::TearDown();
    }
    void useRecordingKit() {
        tv::ShareKit::setFactory([this] { return std::make_unique<RecordingShareKit>(m_kit); });
    }
    // Null when the current kit is of another kind, which is why the caller asserts before using
    // it.
    tv::DesktopShareKit* desktopKit() {
        return dynamic_cast<tv::DesktopShareKit*>(tv::ShareKit::instance());
    }

    KitRecord m_kit;
};

TEST_F(ShareGlueTest, EachEditionConfiguresTheKitWithItsOwnKeys) {
    struct Row {
        const char* edition;
        const char* appKey;
        const char* weChatId;
        const char* weChatSecret;
        const char* qqId;
        const char* qqKey;
    };
    const Row rows[] = {
        {kUserAppDef, "a17c16fb741b36e25ff1933e", "wx3d05b7e19c28a4f6",
         "e07b3c1d92f4a85b6e0c17d39a2f4b81", "1209746315", "Rq7TmVx3Kd9pZa2L"},
        {kMingrenAppDef, "c8d21e7a93b0f4e56a1d27c0", "wx9e42c17a0d3b6f85",
         "d3f60b2e7b28c84e5b0d62f7a3c91e08", "1297058416", "pm8wq5hyzd2gk7ua"},
    };
    useRecordingKit();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.edition);
        APP_DEFINE = row.edition;
        // Assigned in place, so the kit's reference stays valid. Without the reset, a kit serving
        // both rows would leave two entries in appKeys on the second row.
        m_kit = KitRecord{};
        shareButtonClick("/w/CaptureScreen.png");
        EXPECT_EQ(m_kit.appKeys, std::vector<std::string>{row.appKey});
        EXPECT_EQ(m_kit.weChatId, row.weChatId);
        EXPECT_EQ(m_kit.weChatSecret, row.weChatSecret);
        EXPECT_EQ(m_kit.qqId, row.qqId);
        EXPECT_EQ(m_kit.qqKey, row.qqKey);
        EXPECT_FALSE(m_kit.sinaSet);
        EXPECT_TRUE(m_kit.logEnabled);
        EXPECT_EQ(m_kit.targetUrl, SHARE_TARGET_URL);
        // Vector equality makes the order of the platforms part of the expectation, not just the
        // set.
        EXPECT_EQ(m_kit.platforms, (std::vector<int>{0, 6, 4, 3, 1, 2, 14, 15}));
        EXPECT_EQ(m_kit.text, SHARE_TEXT);
        EXPECT_TRUE(m_kit.callback);
    }
}

// Keys, link and text are settings: changed ones are what the kit gets, and a reset puts the
// defaults back.
TEST_F(ShareGlueTest, KeysLinkAndTextComeFromTheSettings) {
    useRecordingKit();
    // Only two of the keys are changed. APP_DEFINE stays as the fixture leaves it, and the
    // expectations rely on that choosing SHARE_KEYS_USER.
    SHARE_KEYS_USER.appKey = "0123456789abcdef01234567";
    SHARE_KEYS_USER.qqAppKey = "otherQQkey000000";
    SHARE_TARGET_URL = "http://share.test/home";
    SHARE_TEXT = "晒一晒";
    shareButtonClick("a.png");
    EXPECT_EQ(m_kit.appKeys, std::vector<std::string>{"0123456789abcdef01234567"});
    EXPECT_EQ(m_kit.qqKey, "otherQQkey000000");
    EXPECT_EQ(m_kit.targetUrl, "http://share.test/home");
    EXPECT_EQ(m_kit.text, "晒一晒");
    resetAppConfig();
    EXPECT_EQ(SHARE_KEYS_USER.appKey, "a17c16fb741b36e25ff1933e");
    EXPECT_EQ(SHARE_TEXT, "Trevolune");
}

// Texts and addresses that look like format strings or need escaping reach the kit untouched.
TEST_F(ShareGlueTest, TextAndPictureAddressAreUsedAsGiven) {
    useRecordingKit();
    // Passed as a printf format, this text would have its percent sequences consumed instead of
    // arriving unchanged.
    SHARE_TEXT = "100% 好看 %s%n";
    // Covers a query with %d and &, a path with a space, and an empty address, which must arrive
    // empty and not be replaced or skipped.
    for (const std::string& image :
         {std::string("http://127.0.0.1:28650/images/outfit-1.jpg?x=%d&y=1"),
          std::string("/tmp/w/my photos/Headclipphoto.png"), std::string("")}) {
        shareButtonClick(image);
        EXPECT_EQ(m_kit.image, image);
        EXPECT_EQ(m_kit.text, "100% 好看 %s%n");
    }
}

TEST_F(ShareGlueTest, OnlyASuccessfulEndOfAShareTellsTheUser) {
    struct Row {
        int platform;
        int code;
        const char* error;
        const char* shown;
    };
    const Row rows[] = {
        {tv::ShareKit::kPlatformNone, tv::ShareKit::kShareStart, "", ""},
        {6, tv::ShareKit::kShareSuccess, "", kShareSuccessText},
        {6, 40002, "用户取消", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // Drops any message left by the previous row; otherwise the text shown for the success row
        // would still be there when the cancelled row expects none.
        TipsManager::release();
        tvtest::LogCapture::instance().clear();
        shareCallBack(row.platform, row.code, row.error);
        EXPECT_EQ(shownMessage(), row.shown);
        // The two spaces after each comma belong to the expected line. The cancelled row, for
        // example, must log "platform=6,  stCode=40002,  errorMsg=" followed by its error text.
        EXPECT_TRUE(tvtest::logContains(
            "share callback info: platform=" + std::to_string(row.platform) +
            ",  stCode=" + std::to_string(row.code) + ",  errorMsg=" + row.error));
    }
}

// The desktop kit answers on the next frame: start, then the end that shows the message. No key
// or secret of either edition reaches the log on the way.
TEST_F(ShareGlueTest, TheDesktopKitDrivesTheMessageAndTheLogKeepsNoSecret) {
    for (const char* edition : {kUserAppDef, kMingrenAppDef}) {
        SCOPED_TRACE(edition);
        APP_DEFINE = edition;
        // Starts the second edition without the first one's message, so the empty check before
        // step() means something.
        TipsManager::release();
        shareButtonClick("/w/CaptureScreen.png");
        ASSERT_NE(desktopKit(), nullptr);
        EXPECT_EQ(shownMessage(), "");
        step();
        EXPECT_EQ(shownMessage(), kShareSuccessText);
        ASSERT_NE(desktopKit()->lastShare(), nullptr);
        EXPECT_EQ(desktopKit()->lastShare()->imagePath, "/w/CaptureScreen.png");
    }
    // The outcome is set on the kit already in use, before the click whose answer it decides.
    desktopKit()->setOutcome(40002, "denied");
    TipsManager::release();
    shareButtonClick("/w/CaptureScreen.png");
    step();
    EXPECT_EQ(shownMessage(), "");
    EXPECT_TRUE(tvtest::logContains("stCode=40002,  errorMsg=denied"));

    // The log is not cleared during this test, so the search covers the shares of both editions
    // and the denied one.
    for (const ShareKeys& keys : {SHARE_KEYS_USER, SHARE_KEYS_MINGREN}) {
        for (const std::string& secret :
             {keys.appKey, keys.weChatAppId, keys.weChatAppSecret, keys.qqAppId, keys.qqAppKey})
            EXPECT_FALSE(tvtest::logContains(secret)) << secret;
    }
}

}  // namespace

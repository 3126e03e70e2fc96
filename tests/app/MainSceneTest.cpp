/*
 * These tests start the main scene against a recorded server connection and a recorded host, then
 * check what it sends, shows and stores. start() creates and runs the scene, which sends the
 * version request, and an account check if a user id is stored. The tests then feed in server
 * answers through sent() and dialog results through the native entry functions. Login state passes
 * from the key-value store to DataCenter, and the update dialog reports back through callbacks in
 * ApiDelegate that live as long as the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestViews.h"
#include "BridgeFixture.h"
#include "app/ApiDelegate.h"
#include "app/AppConfig.h"
#include "app/AppViews.h"
#include "app/DataCenter.h"
#include "app/LayerManger.h"
#include "app/MainScene.h"
#include "app/StoreKeys.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Scene.h"
#include "platform/host/NativeEntry.h"
#include "protocol/Cmd.h"
#include "protocol/DataHandler.h"
#include "protocol/ResponseHandlers.h"
#include "support/LogCapture.h"

namespace {

// Builds a successful answer offering version 7. The forced flag is pasted in without escaping, so
// it has to be plain text such as Y or N.
std::string versionAnswer(const char* forced) {
    return std::string(
               R"({"responseCode":1,"responseMsg":"ok","versionMsg":[{"updateUrl":"http://dl/app.apk",)") +
           R"("isForcedUpdates":")" + forced + R"(","version":"7"}]})";
}

class MainSceneTest : public bridgetest::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        apptest::registerViews({1, 3});
        registerAppViews(*ViewManger::getInstance());
        // The main scene puts up the layers itself.
        LayerManger::release();
    }

    MainScene* start() {
        tv::Scene* scene = MainScene::createScene();
        // A failed creation gives nullptr, which the callers check before they use the scene.
        if (!scene) return nullptr;
        tv::Director::getInstance()->runWithScene(scene);
        return dynamic_cast<MainScene*>(scene->getChildByName("MainScene"));
    }

    // Starts and answers the version check; the host's dialog is then waiting for the user.
    MainScene* startWithUpdate(const char* forced) {
        MainScene* scene = start();
        // EXPECT is used because a fatal ASSERT needs a function returning void, and this one
        // returns the scene.
        EXPECT_TRUE(sent().answerFirstOf(Cmd::kVersion, versionAnswer(forced)));
        return scene;
    }
};

TEST_F(MainSceneTest, WithoutAStoredUserNoAccountCheckIsSentAndTheSplashShows) {
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(sent().commands(), (std::vector<int>{Cmd::kVersion}));
    EXPECT_NE(sent().firstBodyOf(Cmd::kVersion).find("\"type\":1"), std::string::npos);
    EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 2);
    EXPECT_NE(LayerManger::getInstance()->getLayer(LayerManger::kNotice), nullptr);
    // Table rows without a create function get no handler, so the expected count is taken from the
    // rows that have one.
    size_t built = 0;
    for (const ResponseHandlers::Row& row : ResponseHandlers::table()) built += row.create ? 1 : 0;
    EXPECT_EQ(DataHandler::getInstance()->handlerCount(), built);
}

TEST_F(MainSceneTest, AStoredUserConfirmedByTheServerLogsIn) {
    // Has to be stored before start(), since the scene decides during startup whether to send the
    // account check.
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, 57);
    ASSERT_NE(start(), nullptr);
    EXPECT_NE(sent().firstBodyOf(Cmd::kAccountCheck).find("\"userId\":57"), std::string::npos)
        << sent().firstBodyOf(Cmd::kAccountCheck);
    DataCenter* user = DataCenter::getInstance();
    EXPECT_FALSE(user->m_isLogin);

    ASSERT_TRUE(
        sent().answerFirstOf(Cmd::kAccountCheck, R"({"responseCode":1,"responseMsg":"ok"})"));
    EXPECT_TRUE(user->m_isLogin);
    // The server's answer sets the login flag but not the user id. The id stays 0 until
    // checkLogin() fetches the stored 57.
    EXPECT_EQ(user->m_userId, 0);
    EXPECT_TRUE(user->checkLogin());
    EXPECT_EQ(user->m_userId, 57);
}

TEST_F(MainSceneTest, AStoredUserTheServerRefusesIsLoggedOut) {
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, 57);
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(
        sent().answerFirstOf(Cmd::kAccountCheck, R"({"responseCode":0,"responseMsg":"no"})"));
    // A refusal also clears the stored id, so the next start would have no user to check.
    EXPECT_EQ(tv::KeyValueStore::getInstance()->getInteger(StoreKeys::kUserId), 0);
    EXPECT_FALSE(DataCenter::getInstance()->checkLogin());
}

TEST_F(MainSceneTest, TheCelebrityEditionAsksForItsOwnVersion) {
    // The edition is read while the scene starts and picks the type in the version request: 2
    // here, 1 in the first test.
    APP_DEFINE = kMingrenAppDef;
    ASSERT_NE(start(), nullptr);
    EXPECT_NE(sent().firstBodyOf(Cmd::kVersion).find("\"type\":2"), std::string::npos);
}

TEST_F(MainSceneTest, CancellingAForcedUpdateEndsTheApp) {
    struct Row {
        const char* forced;
        bool ends;
    };
    for (const Row& row : {Row{"Y", true}, Row{"N", false}}) {
        SCOPED_TRACE(row.forced);
        // Each round needs a fresh start. The reset ends the old scene and clears the end request
        // left by the forced round, the layers are released so they can be made again, and sent()
        // is cleared so that the answer goes to this round's request.
        tv::Director::getInstance()->reset();
        LayerManger::release();
        sent().clear();
        MainScene* scene = startWithUpdate(row.forced);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->forceUpdate(), row.forced);
        EXPECT_EQ(host().lastCall()->operation, "CheckUpdate");
        EXPECT_EQ(host().lastCall()->arguments,
                  (std::vector<std::string>{"7", "http://dl/app.apk"}));
        tv::native::nativeCancelUpdate();
        EXPECT_EQ(tv::Director::getInstance()->isEndRequested(), row.ends);
    }
}

TEST_F(MainSceneTest, AcceptingTheUpdateShowsTheDownloadTipOneSecondLaterOnce) {
    ASSERT_NE(startWithUpdate("N"), nullptr);
    // Two clicks before the delay has run out must give one tip. After 0.9 s nothing shows, at 1.1
    // s the tip is up, by 4.6 s it has gone, and at 7.6 s no second one has followed.
    tv::native::nativeClickUpdate();
    tv::native::nativeClickUpdate();
    stepFor(0.9f);
    EXPECT_EQ(messageText(), "");
    stepFor(0.2f);
    EXPECT_EQ(messageText(), "已经开始下载最新版本");
    stepFor(3.5f);
    EXPECT_EQ(messageText(), "");
    stepFor(3.0f);
    EXPECT_EQ(messageText(), "");
    EXPECT_FALSE(tv::Director::getInstance()->isEndRequested());
}

TEST_F(MainSceneTest, NoUpdateDoesNothingAndALeavingSceneTakesBackTheDialogCallbacks) {
    ASSERT_NE(startWithUpdate("Y"), nullptr);
    tv::native::NativeNoUpdate();
    EXPECT_FALSE(tv::Director::getInstance()->isEndRequested());
    // The no-update result leaves the callbacks registered; they go when the scene does.
    EXPECT_TRUE(ApiDelegate::getInstance()->hasUpdateCallbacks());

    tv::Director::getInstance()->reset();
    EXPECT_FALSE(ApiDelegate::getInstance()->hasUpdateCallbacks());
    // The update was a forced one, so this cancel would end the app if the callback of the
    // departed scene were still in place.
    tv::native::nativeCancelUpdate();
    EXPECT_FALSE(tv::Director::getInstance()->isEndRequested());
}

TEST_F(MainSceneTest, AFailedVersionAnswerShowsNoDialog) {
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(
        sent().answerFirstOf(Cmd::kVersion, R"({"responseCode":0,"responseMsg":"维护中"})"));
    // A refused version request never reaches the host; the server's message is shown to the user
    // instead.
    EXPECT_EQ(host().count("CheckUpdate"), 0);
    EXPECT_EQ(messageText(), "维护中");
}

TEST_F(MainSceneTest, CreationFailsCleanlyWhenTheLayersCannotBeMade) {
    // Making the layers beforehand forces the scene's own attempt to fail. No request may then be
    // sent and no view opened, so the failure has to stop the startup before either step.
    ASSERT_TRUE(LayerManger::getInstance()->init(tv::Node::create()));
    tvtest::expectLog("layers already created");
    EXPECT_EQ(MainScene::createScene(), nullptr);
    EXPECT_EQ(sent().count(), 0u);
    EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 0);
}

}  // namespace

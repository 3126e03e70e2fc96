#include <gtest/gtest.h>

#include <memory>

#include "AppTestViews.h"
#include "BridgeFixture.h"
#include "app/ApiDelegate.h"
#include "app/AppEntry.h"
#include "app/ImageDownloader.h"
#include "app/LayerManger.h"
#include "app/MainScene.h"
#include "app/TrevApplication.h"
#include "app/ViewBase.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/host/HostReceiver.h"
#include "protocol/NetHttp.h"
#include "support/LogCapture.h"

namespace {

class TrevApplicationTest : public bridgetest::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        // The application puts up its own scene and layers.
        LayerManger::release();
        // Cleared so that the test can tell that loading the library sets the current host.
        tv::HostActivity::setCurrent(nullptr);
    }

    static void registerHome(ViewManger& views) {
        views.registerStandIn<apptest::ProbeView>(ViewId::FirstPageView);
    }
};

TEST_F(TrevApplicationTest, LaunchWiresTheHostAndRunsTheMainScene) {
    std::unique_ptr<TrevApplication> app = loadTrevLibrary(&host(), {&registerHome});
    EXPECT_TRUE(tvtest::logContains("library loaded"));
    EXPECT_EQ(tv::HostActivity::current(), &host());
    ASSERT_TRUE(app->launch());

    tv::Director* director = tv::Director::getInstance();
    ASSERT_NE(director->runningScene(), nullptr);
    EXPECT_NE(dynamic_cast<MainScene*>(director->runningScene()->getChildByName("MainScene")),
              nullptr);
    EXPECT_DOUBLE_EQ(director->animationInterval(), 1.0 / 60.0);
    EXPECT_EQ(tv::HostReceiver::current(), ApiDelegate::getInstance());
    EXPECT_EQ(ImageDownloader::get(), NetHttp::getInstance());
    // View 2 is up right after launch, and 2.1 s later it has given way to view 3.
    EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 2);

    // The registrar from above the app shell provides the home page the splash opens.
    stepFor(2.1f);
    EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 3);
    // Asking for view 1 reaches the host as a single doLogin call.
    ViewManger::getInstance()->showView(1);
    EXPECT_EQ(host().count("doLogin"), 1);

    app->enterBackground();
    EXPECT_TRUE(director->isPaused());
    app->enterForeground();
    EXPECT_FALSE(director->isPaused());
}

TEST_F(TrevApplicationTest, ShutdownLetsTheScreensLeaveAndReleasesTheManagers) {
    std::unique_ptr<TrevApplication> app = loadTrevLibrary(&host(), {&registerHome});
    ASSERT_TRUE(app->launch());
    stepFor(2.1f);
    ViewManger::getInstance()->showMenu(6);
    // Without a live view here, the empty list expected after shutdown would prove nothing.
    ASSERT_FALSE(ViewBase::liveViewIds().empty());

    // Destroying the application is the shutdown, with no separate call. Its views have to be gone
    // by then, and the host receiver and the image downloader must no longer point at released
    // objects.
    app.reset();
    EXPECT_TRUE(ViewBase::liveViewIds().empty());
    EXPECT_FALSE(ApiDelegate::hasInstance());
    EXPECT_EQ(tv::HostReceiver::current(), nullptr);
    EXPECT_EQ(ImageDownloader::get(), nullptr);
}

}  // namespace

/*
 * Runs the desktop client in this process against a demo server on loopback, then checks the
 * views, the stored data and the requests the server noted in its journal. A test calls
 * startServer first, because boot takes its addresses from the running server, and then step to
 * let time pass. Every frame waits for pending requests before it runs, so the checks rest on
 * counted frames and not on network speed. Paths, store and director are shared by the process, so
 * TearDown puts them back, and tests that run several cases take down the app and the server after
 * each.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DesktopEngineReset.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/MainScene.h"
#include "app/PageBar.h"
#include "app/PageViewEx.h"
#include "app/StoreKeys.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "app/WelcomeView.h"
#include "desktop/DesktopApp.h"
#include "desktop/SubsystemViews.h"
#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Scene.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureCache.h"
#include "protocol/Cmd.h"
#include "protocol/ProtocolConfig.h"
#include "social/FirstPageView.h"
#include "support/EngineTempDir.h"
#include "support/LogCapture.h"
#include "tools/demo-server/DemoServer.h"

namespace {

using tv::UpdateAnswer;
using tv::demo::ReceivedRequest;

constexpr float kFrameSeconds = 1.0f / 60.0f;
// 2 s of frames: the splash must still be up one frame before, and gone one frame after.
constexpr int kSplashFrames = 120;
// Limit for one settleNetwork call, so a request that is never answered fails the test instead of
// hanging it.
constexpr auto kNetworkWait = std::chrono::seconds(5);

// Binary mode keeps the bytes unchanged, so pictures can be compared with it as well. A file that
// cannot be opened gives an empty string.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, as an empty text matches at every position.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string fixtureFolder() { return TREV_DEMO_FIXTURE_DIR; }

// An answer file of the demo server with its address filled in, as the client receives it.
rapidjson::Document answerFixture(const std::string& name, const std::string& base) {
    // Parse copies the strings it keeps, so the temporary text may go at the end of the statement.
    rapidjson::Document document;
    document.Parse(
        replaceAll(readText(fixtureFolder() + "/answers/" + name), "{base}", base).c_str());
    return document;
}

std::string cachePathOf(const std::string& url) {
    std::string name = url;
    Url2Filename(name);
    return tv::FileUtils::getInstance()->writablePath() + name;
}

// The start-up road of the whole client over loopback: the real HTTP client, the demo server,
// the desktop boot and host. Every frame first waits (bounded) for the answers already sent.
class StartupRoadTest : public testing::Test {
protected:
    // The paths are saved because storeUserId and the booted app change them for the whole
    // process. Dropping the store makes its next user open a new one instead of sharing what an
    // earlier test loaded.
    void SetUp() override {
        tv::FileUtils* files = tv::FileUtils::getInstance();
        m_savedPaths = files->searchPaths();
        m_savedWritable = files->writablePath();
        tv::KeyValueStore::destroyInstance();
        m_writable = m_dir.path() + "data";
    }

    // The app goes before the server it talks to, and the engine is reset only when both are gone.
    // The server may be null here, as the tests with several cases drop it themselves.
    void TearDown() override {
        m_app.reset();
        if (m_server) m_server->stop();
        m_server.reset();
        desktoptest::resetEngineAfterProgram();
        tv::FileUtils* files = tv::FileUtils::getInstance();
        files->setSearchPaths(m_savedPaths);
        files->setWritablePath(m_savedWritable);
        resetAppConfig();
        resetProtocolConfig();
    }

    void startServer(const std::string& fixtures = fixtureFolder()) {
        tv::demo::DemoServerOptions options;
        options.fixtureFolder = fixtures;
        m_server = std::make_unique<tv::demo::DemoServer>(options);
        // Port 0 lets the system choose a free port, so the address is known only after the start
        // and must be asked from the server.
        ASSERT_TRUE(m_server->start(0)) << m_server->lastError();
    }

    // A copy of the fixtures whose version answer forces the update.
    std::string forcedUpdateFixtures() {
        // The copy lies in the test's own directory, so the shared fixtures stay as they are. The
        // flag is found by its exact spelling, the space after the colon included.
        const std::string folder = m_dir.path() + "forced-fixtures";
        std::filesystem::copy(fixtureFolder(), folder, std::filesystem::copy_options::recursive);
        const std::string version = folder + "/answers/602-version.json";
        const std::string original = readText(version);
        const std::string forced =
            replaceAll(original, "\"isForcedUpdates\": \"N\"", "\"isForcedUpdates\": \"Y\"");
        EXPECT_NE(forced, original) << "the version fixture no longer names its forced flag";
        // The unnamed stream closes at the end of the statement, so the file is complete before a
        // server reads it.
        std::ofstream(version, std::ios::binary | std::ios::trunc) << forced;
        return folder;
    }

    // What an earlier run of the app left in the key-value store.
    void storeUserId(int userId) {
        // The directory has to exist and be the writable one before the store is first used, as
        // the store is kept there. Dropping the instance at the end makes the app read the id from
        // disk, as it would after a real restart.
        tv::FileUtils* files = tv::FileUtils::getInstance();
        ASSERT_TRUE(files->createDirectory(m_writable));
        files->setWritablePath(m_writable);
        ASSERT_TRUE(tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, userId));
        tv::KeyValueStore::destroyInstance();
    }

    // Needs a running server. All the service addresses lead to that one server, and `answer` is
    // what the host replies when the client asks for an update.
    void boot(UpdateAnswer answer = UpdateAnswer::NoUpdate) {
        DesktopSettings settings;
        settings.writableDir = m_writable;
        settings.serverBase = m_server->baseUrl();
        settings.serverFace = m_server->serverFaceUrl();
        settings.serverFaceNew = m_server->platformUrl();
        settings.payFace = m_server->payFaceUrl();
        settings.host.updateAnswer = answer;
        m_app = std::make_unique<DesktopApp>(settings, subsystemViews());
        ASSERT_TRUE(m_app->boot()) << m_app->error();
    }

    // Only waits; the answers are handed to the client by the director's next step. The steady
    // clock keeps the limit right even if the system time is changed.
    static void settleNetwork() {
        const tv::HttpClient* http = tv::HttpClient::getInstance();
        const auto deadline = std::chrono::steady_clock::now() + kNetworkWait;
        while (http->pendingCount() > 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                ADD_FAILURE() << http->pendingCount() << " requests still unanswered";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Settling comes before the frame, so the answer to a request sent in one frame is there when
    // the next one runs. Without it the number of frames needed would vary with the load of the
    // machine.
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            settleNetwork();
            tv::Director::getInstance()->step(kFrameSeconds);
        }
    }

    // Past the splash, with every answer and picture of the home page delivered.
    FirstPageView* stepToHomePage() {
        // 121 frames, one more than the 2 s of the splash.
        step(kSplashFrames + 1);
        // Pictures asked for by the last answers; each frame delivers what came meanwhile.
        for (int i = 0; i < 60 && tv::HttpClient::getInstance()->pendingCount() > 0; ++i) step(1);
        // A request sent in the last frame may be answered before the loop looks at the count,
        // which then ends with the answer not yet delivered. This frame delivers it.
        step(1);
        auto* home = ViewManger::getInstance()->getCurrViewAs<FirstPageView>();
        EXPECT_NE(home, nullptr) << "view " << ViewManger::getInstance()->getCurrViewId();
        return home;
    }

    // Reads the server's side, so a picture the client took from its cache leaves no entry here.
    std::vector<ReceivedRequest> picturesFetched(const std::string& name) const {
        std::vector<ReceivedRequest> found;
        for (const ReceivedRequest& entry : m_server->journal().entries()) {
            if (entry.method == "GET" && entry.path == "/images/" + name) found.push_back(entry);
        }
        return found;
    }

    // Null when no scene runs or when the scene has no such child of that type, so callers check
    // before use.
    static MainScene* mainScene() {
        tv::Scene* scene = tv::Director::getInstance()->runningScene();
        return scene ? dynamic_cast<MainScene*>(scene->getChildByName("MainScene")) : nullptr;
    }

    // False as well while there is no message at all, so it can be asked before the first tip.
    static bool showsDownloadTip() {
        const tv::Text* text = TipsManager::getInstance()->messageText();
        return text && TipsManager::getInstance()->messageBox() &&
               text->getString() == MainScene::kDownloadStartedText;
    }

    // Members are destroyed in reverse order: the app before the server, and the directory both
    // use after them.
    tvtest::EngineTempDir m_dir;
    std::string m_writable;
    std::unique_ptr<tv::demo::DemoServer> m_server;
    std::unique_ptr<DesktopApp> m_app;
    std::vector<std::string> m_savedPaths;
    std::string m_savedWritable;
};

struct StoredLoginCase {
    const char* name;
    int storedId;  // 0: nothing stored
    bool loggedIn;
};

// Three runs in a row, each with its own server and app: an id the server knows, one it does not
// know, and none.
TEST_F(StartupRoadTest, AStoredUserIdIsCheckedWithTheServer) {
    const StoredLoginCase cases[] = {
        {"known account", 57, true},
        {"unknown account", 4242, false},
        {"nothing stored", 0, false},
    };
    for (const StoredLoginCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        startServer();
        if (entry.storedId > 0) storeUserId(entry.storedId);
        boot();
        // 10 frames are enough for the check to be answered and far fewer than the 120 of the
        // splash, which the last check of the case relies on.
        step(10);

        const std::vector<ReceivedRequest> checks =
            m_server->journal().entriesFor(Cmd::kAccountCheck);
        DataCenter* user = DataCenter::getInstance();
        tv::KeyValueStore* store = tv::KeyValueStore::getInstance();
        // With no id there is nothing to check, so the client must not send the request at all.
        if (entry.storedId == 0) {
            EXPECT_TRUE(checks.empty());
        } else {
            ASSERT_EQ(checks.size(), 1u);
            EXPECT_EQ(checks[0].integerMember("userId"), entry.storedId);
        }
        EXPECT_EQ(user->m_isLogin, entry.loggedIn);
        // The id becomes current only at the next login check.
        EXPECT_EQ(user->m_userId, 0);
        EXPECT_EQ(user->checkLogin(), entry.loggedIn);
        EXPECT_EQ(user->m_userId, entry.loggedIn ? entry.storedId : 0);
        // A refused id does not stay in the store: 57 is still there, while 4242 reads back as the
        // default 0, just like the case with nothing stored.
        EXPECT_EQ(store->getInteger(StoreKeys::kUserId, 0), entry.loggedIn ? entry.storedId : 0);
        // The splash is up whatever the check said.
        EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), ViewId::WelcomeView);

        // Directory and store go as well, or the next case would start with what this one left on
        // disk or in memory.
        m_app.reset();
        m_server.reset();
        std::filesystem::remove_all(m_writable);
        tv::KeyValueStore::destroyInstance();
    }
}

// `forced` picks the server's version answer, `ends` tells whether the program asks to stop, and
// `tip` whether the download message appears. In the cases below only declining a forced update
// ends the program, and only accepting an update shows the tip.
struct UpdateCase {
    const char* name;
    UpdateAnswer answer;
    bool forced;
    bool ends;
    bool tip;
};

TEST_F(StartupRoadTest, TheVersionAnswerDrivesTheHostsUpdateDialog) {
    // Made once for all cases, since copying onto the files already there would throw.
    const std::string forcedFixtures = forcedUpdateFixtures();
    const UpdateCase cases[] = {
        {"no update", UpdateAnswer::NoUpdate, false, false, false},
        {"optional update declined", UpdateAnswer::Cancel, false, false, false},
        {"forced update declined", UpdateAnswer::Cancel, true, true, false},
        {"update accepted", UpdateAnswer::Update, false, false, true},
        {"forced update accepted", UpdateAnswer::Update, true, false, true},
        {"forced update, none found", UpdateAnswer::NoUpdate, true, false, false},
    };
    for (const UpdateCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Otherwise a line logged by an earlier case could satisfy the log checks of this one.
        tvtest::LogCapture::instance().clear();
        startServer(entry.forced ? forcedFixtures : fixtureFolder());
        boot(entry.answer);
        // The host answers within a few frames; the download tip follows 1 s after the click.
        step(40);
        const std::vector<ReceivedRequest> asked = m_server->journal().entriesFor(Cmd::kVersion);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].integerMember("type"), 1);
        EXPECT_TRUE(tvtest::logContains("update check for 1 at " + m_server->baseUrl() +
                                        "/download/trevolune.apk"));
        ASSERT_NE(mainScene(), nullptr);
        EXPECT_EQ(mainScene()->forceUpdate(), entry.forced ? "Y" : "N");
        EXPECT_EQ(tv::Director::getInstance()->isEndRequested(), entry.ends);
        // 40 frames are about 0.67 s, too early for a tip that comes 1 s after the click.
        EXPECT_FALSE(showsDownloadTip());
        if (entry.answer == UpdateAnswer::Cancel) {
            EXPECT_TRUE(tvtest::logContains(entry.forced ? "======Y" : "======N"));
        }
        // Now 70 frames, about 1.17 s, have passed, so the tip is due if the click fell within the
        // first ten frames. The cases without a tip must still show none.
        step(30);
        EXPECT_EQ(showsDownloadTip(), entry.tip);
        EXPECT_EQ(tv::Director::getInstance()->isEndRequested(), entry.ends);

        m_app.reset();
        m_server.reset();
    }
}

TEST_F(StartupRoadTest, TheSplashGivesWayToTheHomePageAfterTwoSeconds) {
    startServer();
    boot();
    ViewManger* views = ViewManger::getInstance();
    // 119 frames are about 1.98 s, and the two further down make 121, about 2.02 s. The frame at 2
    // s itself is not checked, because the sum of float steps may fall on either side of it.
    step(kSplashFrames - 1);
    EXPECT_EQ(views->getCurrViewId(), ViewId::WelcomeView);
    EXPECT_NE(views->getCurrViewAs<WelcomeView>(), nullptr);

    step(2);
    EXPECT_EQ(views->getCurrViewId(), 3);
    EXPECT_NE(views->getCurrViewAs<FirstPageView>(), nullptr);
    const std::vector<int>& history = views->history();
    EXPECT_EQ(std::count(history.begin(), history.end(), ViewId::WelcomeView), 0);
    // The splash must leave no trace here, so that going back from the home page cannot lead to
    // it.
    EXPECT_TRUE(history.empty());
}

TEST_F(StartupRoadTest, TheHomePageShowsTheServersBannersAndFanShows) {
    startServer();
    boot();
    FirstPageView* home = stepToHomePage();
    ASSERT_NE(home, nullptr);
    const std::string base = m_server->baseUrl();

    ASSERT_EQ(m_server->journal().entriesFor(Cmd::kBanners).size(), 1u);
    const std::vector<ReceivedRequest> pages = m_server->journal().entriesFor(Cmd::kFanShows);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].integerMember("pageNo"), 0);
    // A request without the member counts as 0 and fails the comparison below.
    const long long pageSize = pages[0].integerMember("pageSize").value_or(0);
    EXPECT_EQ(pageSize, FirstPageView::kPageSize);

    const rapidjson::Document banners = answerFixture("219-banners.json", base);
    const rapidjson::Value& ads = banners["ads"];
    // With a single banner the loop could not tell whether the pages keep the server's order.
    ASSERT_GT(ads.Size(), 1u);
    ASSERT_EQ(home->bannerView()->pageCount(), ads.Size());
    EXPECT_EQ(home->pageBar()->pageCount(), static_cast<int>(ads.Size()));
    for (rapidjson::SizeType i = 0; i < ads.Size(); ++i) {
        tv::Layout* page = home->bannerView()->getPage(static_cast<int>(i));
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->children().empty());
        const auto* picture = dynamic_cast<tv::ImageView*>(page->children().front());
        ASSERT_NE(picture, nullptr);
        // The picture is shown from its cache file, so the texture's name is that path and not the
        // address the server sent.
        EXPECT_EQ(picture->textureName(), cachePathOf(ads[i][0].GetString())) << i;
    }

    const rapidjson::Document shows = answerFixture("220-fan-shows.json", base);
    const rapidjson::Value& orders = shows["orderData"];
    // The fixture must hold more orders than one page, or a tile count equal to the page size
    // would not show that the client keeps to it.
    ASSERT_GT(orders.Size(), static_cast<rapidjson::SizeType>(pageSize));
    ASSERT_EQ(home->tileCount(), pageSize);
    ASSERT_EQ(home->shownOrderIds().size(), static_cast<size_t>(pageSize));
    for (rapidjson::SizeType i = 0; i < static_cast<rapidjson::SizeType>(pageSize); ++i) {
        const rapidjson::Value& order = orders[i];
        SCOPED_TRACE(order["orderId"].GetString());
        // Compared by index, so the tiles must follow the order of the server's answer.
        EXPECT_EQ(home->shownOrderIds()[i], order["orderId"].GetString());
        tv::Widget* tile = home->tileOf(order["orderId"].GetString());
        ASSERT_NE(tile, nullptr);
        const auto* name =
            dynamic_cast<tv::Text*>(tile->getChildByName("Panel_77")->getChildByName("Label_79"));
        const auto* flowers =
            dynamic_cast<tv::Text*>(tile->getChildByName("Panel_77")->getChildByName("Label_num"));
        const auto* photo = dynamic_cast<tv::ImageView*>(tile->getChildByName("Image_75"));
        ASSERT_TRUE(name && flowers && photo);
        EXPECT_EQ(name->getString(), order["nick_name"].GetString());
        EXPECT_EQ(flowers->getString(), std::to_string(order["followers"].GetInt()));
        EXPECT_EQ(photo->textureName(), cachePathOf(order["collocationImageUrl"].GetString()));
    }
    EXPECT_EQ(DataCenter::getInstance()->m_systemTime, shows["systemTime"].GetString());
}

TEST_F(StartupRoadTest, APictureIsDownloadedOnceAndShownFromTheCacheAfterARestart) {
    startServer();
    boot();
    ASSERT_NE(stepToHomePage(), nullptr);
    const std::string url = m_server->pictureUrl("banner-1.png");
    const std::string cached = cachePathOf(url);
    // Spelled out by hand, so that cachePathOf, on which other checks rely, is itself checked
    // once.
    EXPECT_EQ(cached, m_writable + "/" + replaceAll(replaceAll(url, ":", "_"), "/", "_"));
    ASSERT_EQ(picturesFetched("banner-1.png").size(), 1u);
    ASSERT_TRUE(std::filesystem::is_regular_file(cached));
    EXPECT_EQ(readText(cached), readText(fixtureFolder() + "/images/banner-1.png"));
    // No picture of the first visit was fetched twice.
    size_t fetched = 0;
    for (const ReceivedRequest& entry : m_server->journal().entries()) {
        if (entry.method != "GET") continue;
        ++fetched;
        // A GET for a path outside /images/ finds no match and fails here too.
        EXPECT_EQ(picturesFetched(entry.path.substr(entry.path.rfind('/') + 1)).size(), 1u)
            << entry.path;
    }
    EXPECT_GT(fetched, 1u);

    // The server stays up, so its journal goes on counting across the restart. The texture cache
    // is dropped because it would still hold the picture in memory, and only the file on disk may
    // supply it now.
    m_app.reset();
    tv::TextureCache::destroyInstance();
    boot();
    FirstPageView* again = stepToHomePage();
    ASSERT_NE(again, nullptr);
    // The banner list is asked for again on the second run; only the pictures are kept.
    EXPECT_EQ(m_server->journal().entriesFor(Cmd::kBanners).size(), 2u);
    EXPECT_EQ(picturesFetched("banner-1.png").size(), 1u);
    size_t fetchedAfter = 0;
    for (const ReceivedRequest& entry : m_server->journal().entries())
        fetchedAfter += entry.method == "GET";
    EXPECT_EQ(fetchedAfter, fetched);
    ASSERT_GT(again->bannerView()->pageCount(), 0u);
    const auto* picture =
        dynamic_cast<tv::ImageView*>(again->bannerView()->getPage(0)->children().front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->textureName(), cached);
    // The size shows that the cached file was really loaded, which the name alone would not.
    EXPECT_EQ(picture->textureSize().width, 720);
    EXPECT_EQ(picture->textureSize().height, 300);
}

}  // namespace

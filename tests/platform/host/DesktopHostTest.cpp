/*
 * Runs the desktop host against real temporary folders and checks what the receiver is told after
 * each java_ call. A test fills m_config, calls host() to build a host and make it current, issues
 * calls, and then steps the director by a frame, which is when the answers arrive. Host, receiver
 * and director are reached through process-wide pointers or singletons, so the fixture sets them
 * up and detaches them around each test. Calls that have no answer are checked through the log.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "HostTestReceiver.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostCalls.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    // mkdtemp replaces the six X in place, so it needs a writable string of its own. If it fails,
    // m_path stays empty; SetUp checks for that, and the destructor then has nothing to remove.
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "trev-host-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_path = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports failures without throwing filesystem errors, which
        // must not leave a destructor.
        std::error_code error;
        if (!m_path.empty()) fs::remove_all(m_path, error);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

void writeFile(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    // Binary mode keeps the bytes as they are.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void step() { tv::Director::getInstance()->step(1.0f / 60.0f); }

class DesktopHostTest : public testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp keeps the test body from running, so no test works with an empty
        // path.
        ASSERT_FALSE(m_pictures.path().empty());
        ASSERT_FALSE(m_writable.path().empty());
        tv::Director::getInstance()->reset();
        tv::FileUtils::getInstance()->setWritablePath(m_writable.path().string());
        tv::HostReceiver::setCurrent(&m_receiver);
        m_config.pictureFolder = m_pictures.path().string();
    }
    void TearDown() override {
        // The current host and receiver are members of this fixture and die after TearDown, so the
        // global pointers are cleared first. FileUtils is destroyed because it was given a
        // writable path that is about to vanish.
        tv::HostActivity::setCurrent(nullptr);
        tv::HostReceiver::setCurrent(nullptr);
        tv::Director::getInstance()->reset();
        tv::FileUtils::destroyInstance();
    }

    // Fill m_config before calling this, since the host is built from it. A second call builds a
    // new host and destroys the one before; setCurrent comes after that, because a host that dies
    // stops being current.
    tv::DesktopHost& host() {
        m_host = std::make_unique<tv::DesktopHost>(m_config);
        tv::HostActivity::setCurrent(m_host.get());
        return *m_host;
    }
    std::string writable(const std::string& name) const {
        return (m_writable.path() / name).string();
    }

    TempFolder m_pictures;
    TempFolder m_writable;
    HostTestReceiver m_receiver;
    tv::DesktopHostConfig m_config;
    std::unique_ptr<tv::DesktopHost> m_host;
};

// The values all differ, so two fields swapped on their way to the receiver would show in the
// comparison.
const tv::HostProfile kProfile{812,
                               1,
                               "Mei",
                               "2",
                               "27",
                               "10001",
                               "13800001111",
                               "mei_wx",
                               "mei_wb",
                               "88.50",
                               "http://img/p.png",
                               "http://img/pp.png",
                               "Lin Mei"};

}  // namespace

TEST_F(DesktopHostTest, AnswersArriveOnTheNextFrameNeverInsideTheCall) {
    // The only picture in the folder, so album and camera both take it and differ just in the
    // prefix of the copy's name.
    writeFile(m_pictures.path() / "a.png", "A");
    m_config.profile = kProfile;
    m_config.payResult = 3;
    m_config.mapX = 12.5f;
    m_config.mapY = -4.0f;
    host();
    struct Case {
        std::function<void()> call;
        std::string answer;
    };
    const Case cases[] = {
        {[] { tv::java_doLogin(); }, "onLoginOk 812"},
        {[] { tv::java_liuCarema(); }, "onSelectImgComplete " + writable("album_a.png")},
        {[] { tv::java_paiZhao(); }, "onSelectImgComplete " + writable("camera_a.png")},
        {[] { tv::java_CheckUpdate("2.0", "http://h/app.apk"); }, "NativeNoUpdate"},
        {[] { tv::java_payUrl("http://pay/?orderId=9"); }, "payResult 3"},
        {[] { tv::java_getMapXY(); }, "onGetMapComplete 12.500000 -4.000000"},
    };
    for (const Case& c : cases) {
        m_receiver.answers.clear();
        c.call();
        // Nothing may come during the call, one answer must come with the first step, and the
        // second step must not bring it again.
        EXPECT_TRUE(m_receiver.answers.empty()) << c.answer;
        step();
        ASSERT_EQ(m_receiver.answers.size(), 1u) << c.answer;
        EXPECT_EQ(m_receiver.answers[0], c.answer);
        step();
        EXPECT_EQ(m_receiver.answers.size(), 1u) << "answered twice: " << c.answer;
    }
}

TEST_F(DesktopHostTest, AlbumAndCameraTakeThePicturesOfTheFolderInNameOrderAndWrap) {
    writeFile(m_pictures.path() / "b.JPG", "B-bytes");
    // The length is given because the text holds a zero byte; without it the string would end
    // after "A". Reading all 5 bytes back shows that the copy is binary.
    writeFile(m_pictures.path() / "a.png", std::string("A\0png", 5));
    writeFile(m_pictures.path() / "c.jpeg", "C");
    writeFile(m_pictures.path() / "notes.txt", "not a picture");
    // A folder with a picture's name must be passed over like the text file, which leaves a, b and
    // c to choose from.
    fs::create_directory(m_pictures.path() / "d.png");
    host();

    // Album and camera share one position in the folder: a for the album, b for the camera, c for
    // the album, then a again. All four answers come in a single step, in the order of the calls.
    tv::java_liuCarema();
    tv::java_paiZhao();
    tv::java_liuCarema();
    tv::java_liuCarema();
    step();

    const std::vector<std::string> expected = {"onSelectImgComplete " + writable("album_a.png"),
                                               "onSelectImgComplete " + writable("camera_b.JPG"),
                                               "onSelectImgComplete " + writable("album_c.jpeg"),
                                               "onSelectImgComplete " + writable("album_a.png")};
    EXPECT_EQ(m_receiver.answers, expected);
    EXPECT_EQ(readFile(writable("album_a.png")), std::string("A\0png", 5));
    EXPECT_EQ(readFile(writable("camera_b.JPG")), "B-bytes");
    // The source is still in place, so the picture was copied and not moved.
    EXPECT_EQ(readFile(m_pictures.path() / "a.png"), std::string("A\0png", 5));
}

TEST_F(DesktopHostTest, PictureAddedLaterIsSeen) {
    host();
    tvtest::expectLog("no picture for the album");
    tv::java_liuCarema();
    step();
    EXPECT_TRUE(m_receiver.answers.empty());

    // The host is still the one that found nothing a moment ago, so the folder has to be looked at
    // again for each request.
    writeFile(m_pictures.path() / "late.png", "L");
    tv::java_liuCarema();
    step();
    ASSERT_EQ(m_receiver.answers.size(), 1u);
    EXPECT_EQ(m_receiver.answers[0], "onSelectImgComplete " + writable("album_late.png"));
}

TEST_F(DesktopHostTest, MissingFolderAnswersNothing) {
    m_config.pictureFolder = (m_pictures.path() / "absent").string();
    host();
    tvtest::expectLog("no picture for the camera");
    tv::java_paiZhao();
    step();
    EXPECT_TRUE(m_receiver.answers.empty());
}

TEST_F(DesktopHostTest, LoginHandsOverEveryProfileField) {
    m_config.profile = kProfile;
    host();
    tv::java_doLogin();
    step();
    // Compares the whole profile, while the text kept in answers holds just the user id.
    EXPECT_EQ(m_receiver.profile, kProfile);
    EXPECT_EQ(tv::java_getPayPwdFlag(), 1);
}

TEST_F(DesktopHostTest, LoginWithEmptyAgeHandsOverZero) {
    tv::HostProfile profile = kProfile;
    profile.age = "";
    m_config.profile = profile;
    host();
    tv::java_doLogin();
    step();
    EXPECT_EQ(m_receiver.profile.age, "0");
}

TEST_F(DesktopHostTest, LoginWithoutProfileIsBackedOut) {
    host();
    tv::java_doLogin();
    step();
    EXPECT_TRUE(m_receiver.answers.empty());
    EXPECT_EQ(tv::java_getPayPwdFlag(), 0);
}

TEST_F(DesktopHostTest, LoginNeverLogsTheProfile) {
    m_config.profile = kProfile;
    host();
    tv::java_doLogin();
    step();
    // Looks for the values anywhere inside a line, so one that is part of a longer message is
    // found too.
    for (const auto& line : tvtest::LogCapture::instance().lines()) {
        for (const std::string& secret :
             {kProfile.mobile, kProfile.name, kProfile.qq, kProfile.money}) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
}

TEST_F(DesktopHostTest, UpdateDialogGivesExactlyTheConfiguredAnswer) {
    const std::pair<tv::UpdateAnswer, const char*> cases[] = {
        {tv::UpdateAnswer::NoUpdate, "NativeNoUpdate"},
        {tv::UpdateAnswer::Cancel, "nativeCancelUpdate"},
        {tv::UpdateAnswer::Update, "nativeClickUpdate"},
    };
    for (const auto& [answer, expected] : cases) {
        m_receiver.answers.clear();
        m_config.updateAnswer = answer;
        // Each row gets a new host built with its own answer. Comparing the full list then shows
        // that neither of the other two callbacks came as well.
        host();
        tv::java_CheckUpdate("3.1", "http://h/app.apk");
        step();
        EXPECT_EQ(m_receiver.answers, std::vector<std::string>{expected});
    }
}

TEST_F(DesktopHostTest, AnswerStillArrivesAfterTheHostIsGone) {
    m_config.payResult = 0;
    host();
    tv::java_payUrl("http://pay/?orderId=1");
    // The answer is already on its way when the host dies, so its delivery must not reach back
    // into the host.
    m_host.reset();
    EXPECT_EQ(tv::HostActivity::current(), nullptr);
    step();
    EXPECT_EQ(m_receiver.answers, std::vector<std::string>{"payResult 0"});
}

TEST_F(DesktopHostTest, AnswerWithoutReceiverIsDroppedWithALogLine) {
    m_config.payResult = 2;
    host();
    tv::HostReceiver::setCurrent(nullptr);
    tv::java_payUrl("http://pay/?orderId=1");
    tvtest::expectLog("host answer payResult dropped");
    step();
    EXPECT_TRUE(tvtest::logContains("host answer payResult dropped"));
    EXPECT_TRUE(m_receiver.answers.empty());
}

TEST_F(DesktopHostTest, PagesAndFeatureAreasAreNotedWithoutAnswers) {
    tv::DesktopHost& desktop = host();
    tv::java_JumpToChat();
    tv::java_doXuanCaiQuan();
    tv::java_doShadowInstance();
    tv::java_doSetPayPwdInstance();
    tv::java_doModifyLoginPwd();
    tv::java_doLogout();
    tv::java_setIMEInputType(1);
    // Gives a stray answer the frame it would need to arrive; without the step the empty list
    // would prove nothing.
    step();
    EXPECT_TRUE(m_receiver.answers.empty());
    EXPECT_TRUE(tvtest::logContains("chat with the shadow assistant opened"));
    EXPECT_TRUE(tvtest::logContains("feature area of tab 5 opened"));
    EXPECT_TRUE(tvtest::logContains("shadow service opened"));
    EXPECT_EQ(desktop.imeInputType(), 1);
}

// With a page to show, the result comes only once the page has closed.
TEST_F(DesktopHostTest, APaymentPageOfItsOwnReportsTheResultWhenItCloses) {
    std::string opened;
    std::function<void()> close;
    m_config.payResult = 1;
    m_config.paymentPage = [&](const std::string& url, std::function<void()> closed) {
        opened = url;
        // Keeps the callback so that the test decides when the page closes.
        close = std::move(closed);
    };
    host();
    tv::java_payUrl("http://pay/?orderId=7");
    step();
    EXPECT_EQ(opened, "http://pay/?orderId=7");
    EXPECT_TRUE(m_receiver.answers.empty());
    ASSERT_TRUE(close);
    // The result is expected from inside this call, with no step after it, unlike the answers that
    // wait for the next frame.
    close();
    EXPECT_EQ(m_receiver.answers, std::vector<std::string>{"payResult 1"});
}

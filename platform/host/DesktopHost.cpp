/*
 * Plays the phone's part on the desktop: requests arrive as HostActivity calls and are answered
 * from m_config. Answers normally go through answerLater, which queues a native entry point call
 * on the scheduler, so they don't run inside the request that caused them. The exceptions are the
 * pay-password flag, which is returned directly, and a configured payment page, which reports
 * through its own callback. Requests that have no answer just write a log line, and the keyboard
 * type is also stored.
 */
#include "platform/host/DesktopHost.h"

#include <filesystem>
#include <functional>

#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scheduler.h"
#include "platform/host/NativeEntry.h"

namespace tv {
namespace {

// The queue belongs to the engine's scheduler, so an answer can outlive this host: capture values,
// since `this` or a reference could dangle by the time it runs.
void answerLater(std::function<void()> answer) {
    Director::getInstance()->scheduler()->performInMainThread(std::move(answer));
}

const char* updateAnswerName(UpdateAnswer answer) {
    switch (answer) {
        case UpdateAnswer::NoUpdate:
            return "no update";
        case UpdateAnswer::Cancel:
            return "cancel";
        case UpdateAnswer::Update:
            return "update";
    }
    return "no update";
}

}  // namespace

// m_pictures is built from m_config, not from the moved-from parameter; this relies on m_config
// being declared first in the class.
DesktopHost::DesktopHost(DesktopHostConfig config)
    : m_config(std::move(config)), m_pictures(m_config.pictureFolder) {}

void DesktopHost::liuCarema() { handOverPicture("album"); }

void DesktopHost::paiZhao() { handOverPicture("camera"); }

// An empty folder or a failed copy ends without an answer, so onSelectImgComplete gets only paths
// that were written. Album and camera share m_pictures, so a pick by one moves the other on too.
void DesktopHost::handOverPicture(const char* source) {
    const std::string picture = m_pictures.next();
    if (picture.empty()) {
        Log::warning("desktop host: no picture for the %s in '%s'", source,
                     m_config.pictureFolder.c_str());
        return;
    }
    const std::string path = copyIntoWritable(picture, source);
    if (path.empty()) return;
    Log::info("desktop host: %s picture %s handed over as %s", source, picture.c_str(),
              path.c_str());
    answerLater([path] { native::onSelectImgComplete(path); });
}

// The phone hands over a file of its own; a copy in the writable directory stands for it.
std::string DesktopHost::copyIntoWritable(const std::string& picture, const char* source) const {
    FileUtils* files = FileUtils::getInstance();
    // The source prefix keeps the two kinds of copy apart: cat.png becomes album_cat.png or
    // camera_cat.png. Nothing is inserted after writablePath, so it has to end with its own
    // separator.
    const std::string target =
        files->writablePath() + source + "_" + std::filesystem::path(picture).filename().string();
    std::string bytes;
    // The write is tried only after a successful read; the empty result tells the caller that one
    // of them failed.
    if (!files->readFile(picture, bytes) || !files->writeStringToFile(bytes, target)) {
        Log::error("desktop host: cannot copy %s to %s", picture.c_str(), target.c_str());
        return {};
    }
    return target;
}

void DesktopHost::doLogin() {
    if (!m_config.profile) {
        Log::info("desktop host: login page closed without an account");
        return;
    }
    Log::info("desktop host: login answered for user %d", m_config.profile->userId);
    // Copies the profile now, so a setProfile call made before the answer runs does not change it.
    answerLater([profile = *m_config.profile] { native::onLoginOk(profile); });
}

// Reads 0 both without an account and when the profile's own flag is 0.
int DesktopHost::getPayPwdFlag() { return m_config.profile ? m_config.profile->isSetPayPwd : 0; }

void DesktopHost::CheckUpdate(const std::string& version, const std::string& url) {
    Log::info("desktop host: update check for %s at %s answered with %s", version.c_str(),
              url.c_str(), updateAnswerName(m_config.updateAnswer));
    switch (m_config.updateAnswer) {
        case UpdateAnswer::NoUpdate:
            answerLater([] { native::NativeNoUpdate(); });
            return;
        case UpdateAnswer::Cancel:
            answerLater([] { native::nativeCancelUpdate(); });
            return;
        case UpdateAnswer::Update:
            answerLater([] { native::nativeClickUpdate(); });
            return;
    }
}

void DesktopHost::pay(const std::string& url) {
    // Copied before the page opens, so the callbacks need only this number and not the host, which
    // may be gone when the page closes.
    const int code = m_config.payResult;
    if (!m_config.paymentPage) {
        Log::info("desktop host: payment page %s closed with result %d", url.c_str(), code);
        answerLater([code] { native::payResult(code); });
        return;
    }
    Log::info("desktop host: payment page %s opened", url.c_str());
    // The callback reports directly instead of queueing, because the page already calls it on the
    // main thread.
    m_config.paymentPage(url, [code] {
        Log::info("desktop host: payment page closed with result %d", code);
        native::payResult(code);
    });
}

void DesktopHost::getMapXY() {
    answerLater([x = m_config.mapX, y = m_config.mapY] { native::onGetMapComplete(x, y); });
}

void DesktopHost::setIMEInputType(int type) {
    m_imeInputType = type;
    Log::info("desktop host: next keyboard input type %d", type);
}

void DesktopHost::doXuanCaiQuan() { Log::info("desktop host: feature area of tab 5 opened"); }

void DesktopHost::doShadowInstance() { Log::info("desktop host: shadow service opened"); }

void DesktopHost::JumpToChat() { Log::info("desktop host: chat with the shadow assistant opened"); }

void DesktopHost::doSetPayPwdInstance() { Log::info("desktop host: pay-password page opened"); }

void DesktopHost::doModifyLoginPwd() { Log::info("desktop host: login-password page opened"); }

void DesktopHost::doLogout() { Log::info("desktop host: account logged out"); }

void DesktopHost::doUpdateHead(const std::string& path) {
    Log::info("desktop host: head picture updated from %s", path.c_str());
}

void DesktopHost::openUrl(const std::string& url) {
    Log::info("desktop host: opened %s", url.c_str());
}

// The host's own uploads have no caller in the library; the desktop only notes them.
void DesktopHost::uploadSign(int type) {
    Log::info("desktop host: uploadSign(%d) not offered", type);
}

void DesktopHost::takePhoto(int type) {
    Log::info("desktop host: takePhoto(%d) not offered", type);
}

void DesktopHost::uploadClothes(int type, int id, const std::string&) {
    Log::info("desktop host: uploadClothes(%d, %d) not offered", type, id);
}

void DesktopHost::uploadImg() { Log::info("desktop host: uploadImg not offered"); }

void DesktopHost::uploadRenZhen(int type, int id) {
    Log::info("desktop host: uploadRenZhen(%d, %d) not offered", type, id);
}

void DesktopHost::uploadRealPhoto(int type) {
    Log::info("desktop host: uploadRealPhoto(%d) not offered", type);
}

}  // namespace tv

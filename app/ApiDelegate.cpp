/*
 * Passes requests from screens to the host activity and brings its answers back to the callback
 * that was stored for them. A request with an answer fills its slot first and then makes the host
 * call; the matching entry point later looks into the slot and does nothing if it is empty. Update
 * and map callbacks are used up by one answer, while image and pay callbacks stay until replaced
 * or cleared. A login answer takes another way: it fills the user data and is announced as an
 * event. Pay results are held back by a scheduler timer.
 */
#include "app/ApiDelegate.h"

#include <utility>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/StoreKeys.h"
#include "platform/engine/Director.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scheduler.h"
#include "platform/host/HostCalls.h"
#include "protocol/LoginHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"

namespace {

// Returns the pointer by reference, so getInstance can fill and release can empty the same static.
ApiDelegate*& instanceSlot() {
    static ApiDelegate* instance = nullptr;
    return instance;
}

tv::Scheduler* scheduler() { return tv::Director::getInstance()->scheduler(); }

}  // namespace

ApiDelegate* ApiDelegate::getInstance() {
    ApiDelegate*& instance = instanceSlot();
    if (!instance) {
        instance = new ApiDelegate();
        // Registers release for the process state and makes the new object the current receiver.
        // Both happen once per instance, so a later getInstance after a release registers again.
        tv::ProcessState::created("ApiDelegate", &ApiDelegate::release);
        tv::HostReceiver::setCurrent(instance);
    }
    return instance;
}

bool ApiDelegate::hasInstance() { return instanceSlot() != nullptr; }

// The slot is emptied before the destructor runs, so hasInstance is already false during
// destruction. With no instance this deletes null, which does nothing.
void ApiDelegate::release() { delete std::exchange(instanceSlot(), nullptr); }

// Reads the slot directly instead of calling getInstance, so a leaving screen does not create the
// delegate just to clear it.
void ApiDelegate::clearCallbacksOf(const void* owner) {
    if (ApiDelegate* instance = instanceSlot()) instance->clearOwner(owner);
}

// Scheduler entries are filed under this object, and the release in the destructor pairs with this
// new.
ApiDelegate::ApiDelegate() : m_timerOwner(new tv::Ref()) {}

// The host receiver's destructor unregisters us; the timer owner takes its pending pay result
// along.
ApiDelegate::~ApiDelegate() { m_timerOwner->release(); }

// --- requests to the host

void ApiDelegate::doLogin() { tv::java_doLogin(); }

int ApiDelegate::getPayPwdFlag() { return tv::java_getPayPwdFlag(); }

void ApiDelegate::doSetPayPwdInstance() { tv::java_doSetPayPwdInstance(); }

void ApiDelegate::doModifyLoginPwd() { tv::java_doModifyLoginPwd(); }

void ApiDelegate::doLogout() { tv::java_doLogout(); }

void ApiDelegate::doUpdateHead(const std::string& path) { tv::java_doUpdateHead(path); }

void ApiDelegate::doShadowInstance() { tv::java_doShadowInstance(); }

void ApiDelegate::doXuanCaiQuan() { tv::java_doXuanCaiQuan(); }

void ApiDelegate::JumpToChat() { tv::java_JumpToChat(); }

void ApiDelegate::setIMEInputType(int type) { tv::java_setIMEInputType(type); }

void ApiDelegate::liuCarema(TextCallback callback, const void* owner) {
    // The slot is filled before the host is called, so even an immediate answer would find it.
    // Album and camera share this slot: a paiZhao after a liuCarema replaces its callback.
    m_onImage.set(std::move(callback), owner);
    tv::java_liuCarema();
}

void ApiDelegate::paiZhao(TextCallback callback, const void* owner) {
    m_onImage.set(std::move(callback), owner);
    tv::java_paiZhao();
}

void ApiDelegate::CheckUpdate(const std::string& version, const std::string& url,
                              TextCallback onClick, TextCallback onCancel, TextCallback onNoUpdate,
                              const void* owner) {
    // All three outcomes are stored under one owner, so a single clearOwner call removes whichever
    // are still waiting.
    m_onClickUpdate.set(std::move(onClick), owner);
    m_onCancelUpdate.set(std::move(onCancel), owner);
    m_onNoUpdate.set(std::move(onNoUpdate), owner);
    tv::java_CheckUpdate(version, url);
}

void ApiDelegate::getMapXY(MapCallback callback, const void* owner) {
    m_onMap.set(std::move(callback), owner);
    tv::java_getMapXY();
}

void ApiDelegate::pay(int flag, const std::string& orderId) {
    // Unlike payUrl, this does not call the host directly: the transport gets the order.
    NetHttp::getInstance()->pay(flag, orderId);
}

void ApiDelegate::payUrl(const std::string& url) { tv::java_payUrl(url); }

void ApiDelegate::openUrl(const std::string& url) { tv::java_openUrl(url); }

void ApiDelegate::setPayBack(PayCallback callback, const void* owner) {
    m_onPay.set(std::move(callback), owner);
}

tv::Size ApiDelegate::getScreenSize() const { return tv::Director::getInstance()->frameSize(); }

void ApiDelegate::clear() {
    m_onImage.clear();
    m_onNoUpdate.clear();
    m_onCancelUpdate.clear();
    m_onClickUpdate.clear();
    m_onMap.clear();
}

void ApiDelegate::clearOwner(const void* owner) {
    // A slot is emptied only if this owner set it, so a callback that another screen has stored
    // since then survives. Unlike clear, this covers the pay slot too.
    m_onImage.clearIfOwner(owner);
    m_onNoUpdate.clearIfOwner(owner);
    m_onCancelUpdate.clearIfOwner(owner);
    m_onClickUpdate.clearIfOwner(owner);
    m_onMap.clearIfOwner(owner);
    m_onPay.clearIfOwner(owner);
}

bool ApiDelegate::hasUpdateCallbacks() const {
    return m_onNoUpdate.isSet() || m_onCancelUpdate.isSet() || m_onClickUpdate.isSet();
}

// --- answers of the host

void ApiDelegate::onLoginOk(const tv::HostProfile& profile) {
    DataCenter* user = DataCenter::getInstance();
    user->setPayPwdFlag(profile.isSetPayPwd);
    tv::Log::info("nUserID:%d", profile.userId);
    tv::Log::info("isSetPayPwd:%d", profile.isSetPayPwd);
    tv::Log::info("m_nickName:%s", profile.nickName.c_str());
    tv::Log::info("m_sex:%s", profile.sex.c_str());
    tv::Log::info("m_age:%s", profile.age.c_str());
    tv::Log::info("m_qq:%s", profile.qq.c_str());
    tv::Log::info("m_mobile:%s", profile.mobile.c_str());
    tv::Log::info("m_weixin:%s", profile.weixin.c_str());
    tv::Log::info("m_weibo:%s", profile.weibo.c_str());
    tv::Log::info("m_money:%s", profile.money.c_str());
    tv::Log::info("m_photo:%s", profile.photo.c_str());
    tv::Log::info("m_pphoto:%s", profile.pphoto.c_str());
    tv::Log::info("m_name:%s", profile.name.c_str());
    // The profile is handed to the transport and the user data is filled in before the event goes
    // out, because listeners may move straight on to the next screen and read it.
    NetHttp::getInstance()->loginSaveUseInfo(
        profile.userId, profile.nickName, profile.sex, profile.age, profile.qq, profile.mobile,
        profile.weixin, profile.weibo, profile.money, profile.photo, profile.pphoto, profile.name);
    user->setUserID(profile.userId);
    user->m_isSelf = 1;
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, profile.userId);
    user->m_isLogin = true;
    // Code 1 is what login listeners such as the registration screen test for success; the message
    // stays empty.
    ResponseResult result(1, "");
    EventCenter::getInstance()->dispatch(LoginHandler::kLoginResult, result);
}

void ApiDelegate::onSelectImgComplete(const std::string& path) {
    if (!m_onImage.isSet()) return;
    // A copy: the callback may replace or clear its own slot.
    const TextCallback callback = m_onImage.callback();
    callback(path);
}

// The host reports its own uploads; the system sends its pictures itself.
void ApiDelegate::onUploadSignComplete(const std::string&) {}
void ApiDelegate::onUploadClothesComplete(const std::string&) {}
void ApiDelegate::onUploadImgComplete(const std::string&) {}
void ApiDelegate::onUploadRenZhenComplete(const std::string&) {}
void ApiDelegate::onUploadRealPhotoComplete(const std::string&) {}

void ApiDelegate::answerUpdate(CallbackSlot<void(const std::string&)>& slot, const char* answer) {
    // Logged for every answer, while the second log line appears only when a callback is waiting.
    // Comparing the two shows whether an answer was lost for want of a callback.
    tv::Log::info("=============%s", answer);
    if (!slot.isSet()) return;
    tv::Log::info("=============%s============", answer);
    // Taken out before it runs, so the callback can start another check and store new callbacks
    // without having them wiped afterwards.
    const TextCallback callback = slot.take();
    callback("");
}

void ApiDelegate::NativeNoUpdate() { answerUpdate(m_onNoUpdate, "NativeNoUpdate"); }

void ApiDelegate::nativeCancelUpdate() { answerUpdate(m_onCancelUpdate, "nativeCancelUpdate"); }

void ApiDelegate::nativeClickUpdate() { answerUpdate(m_onClickUpdate, "nativeClickUpdate"); }

void ApiDelegate::onGetMapComplete(float x, float y) {
    if (!m_onMap.isSet()) return;
    // One request gets one position: a second answer without a new getMapXY finds the slot empty
    // and is dropped.
    const MapCallback callback = m_onMap.take();
    callback(x, y);
}

void ApiDelegate::payResult(int code) {
    tv::Log::info("ApiDelegate::payResult====================%d", code);
    // Kept in a member and read only when the timer fires. If payResult(5) is followed 0.4 s later
    // by payResult(7), the callback gets 7.
    m_payCode = code;
    scheduler()->scheduleOnce([this](float elapsed) { onDelayPayBack(elapsed); }, m_timerOwner,
                              kPayTimerKey, kPayResultDelay);
}

void ApiDelegate::onDelayPayBack(float) {
    scheduler()->unschedule(kPayTimerKey, m_timerOwner);
    // Tested after the delay, not when the result came in, so a screen that cleared its callbacks
    // during the wait is not called.
    if (!m_onPay.isSet()) return;
    // Copied rather than taken: the slot stays set for later payments, and the callback may
    // replace it while running.
    const PayCallback callback = m_onPay.callback();
    callback(m_payCode);
}

/*
 * Carries the host's answers to the library. Each entry point asks receiverFor for the current
 * HostReceiver and calls the method of the same name on it, within the same call and without
 * queueing, so the caller must already be on the main thread. Only the login answer is altered on
 * the way, and both of its overloads meet in the one that takes a HostProfile.
 */
#include "platform/host/NativeEntry.h"

#include "platform/engine/Log.h"
#include "platform/host/HostReceiver.h"

namespace tv::native {
namespace {

// Only the answer's name is logged: login answers carry personal data.
HostReceiver* receiverFor(const char* answer) {
    HostReceiver* receiver = HostReceiver::current();
    // A dropped answer is not stored, so a receiver registered later will not get it.
    if (!receiver) Log::warning("host answer %s dropped: no receiver registered", answer);
    return receiver;
}

}  // namespace

void onLoginOk(int userId, int isSetPayPwd, const std::string& nickName, const std::string& sex,
               const std::string& age, const std::string& qq, const std::string& mobile,
               const std::string& weixin, const std::string& weibo, const std::string& money,
               const std::string& photo, const std::string& pphoto, const std::string& name) {
    // The values fill HostProfile by position. Most are strings, so a swapped pair would still
    // compile and land in the wrong fields; keep this order equal to the struct's. The single
    // argument selects the other overload, so this does not call itself.
    onLoginOk(HostProfile{userId, isSetPayPwd, nickName, sex, age, qq, mobile, weixin, weibo, money,
                          photo, pphoto, name});
}

void onLoginOk(const HostProfile& profile) {
    HostReceiver* receiver = receiverFor("onLoginOk");
    if (!receiver) return;
    // A filled age such as "23" goes on with the caller's own object, without a copy.
    if (!profile.age.empty()) {
        receiver->onLoginOk(profile);
        return;
    }
    // The profile is const, so the default is put into a copy: age "" becomes "0". Other empty
    // fields stay empty.
    HostProfile withAge = profile;
    withAge.age = "0";
    receiver->onLoginOk(withAge);
}

void onSelectImgComplete(const std::string& path) {
    if (HostReceiver* receiver = receiverFor("onSelectImgComplete"))
        receiver->onSelectImgComplete(path);
}

void onUploadSignComplete(const std::string& result) {
    if (HostReceiver* receiver = receiverFor("onUploadSignComplete"))
        receiver->onUploadSignComplete(result);
}

void onUploadClothesComplete(const std::string& result) {
    if (HostReceiver* receiver = receiverFor("onUploadClothesComplete")) {
        receiver->onUploadClothesComplete(result);
    }
}

void onUploadImgComplete(const std::string& result) {
    if (HostReceiver* receiver = receiverFor("onUploadImgComplete"))
        receiver->onUploadImgComplete(result);
}

void onUploadRenZhenComplete(const std::string& result) {
    if (HostReceiver* receiver = receiverFor("onUploadRenZhenComplete")) {
        receiver->onUploadRenZhenComplete(result);
    }
}

void onUploadRealPhotoComplete(const std::string& result) {
    if (HostReceiver* receiver = receiverFor("onUploadRealPhotoComplete")) {
        receiver->onUploadRealPhotoComplete(result);
    }
}

void NativeNoUpdate() {
    if (HostReceiver* receiver = receiverFor("NativeNoUpdate")) receiver->NativeNoUpdate();
}

void nativeCancelUpdate() {
    if (HostReceiver* receiver = receiverFor("nativeCancelUpdate")) receiver->nativeCancelUpdate();
}

void nativeClickUpdate() {
    if (HostReceiver* receiver = receiverFor("nativeClickUpdate")) receiver->nativeClickUpdate();
}

void onGetMapComplete(float x, float y) {
    if (HostReceiver* receiver = receiverFor("onGetMapComplete")) receiver->onGetMapComplete(x, y);
}

// The code is passed on as it came; its meaning is left to the receiver.
void payResult(int code) {
    if (HostReceiver* receiver = receiverFor("payResult")) receiver->payResult(code);
}

}  // namespace tv::native

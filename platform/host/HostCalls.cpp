/*
 * Turns the library's free function calls into virtual calls on the current HostActivity. The
 * wrappers look the host up anew on each call and keep no pointer, so a host may be replaced or
 * destroyed between two calls. Arguments are passed on unchanged, and a call made without a host
 * is not kept for a later one.
 */
#include "platform/host/HostCalls.h"

#include "platform/engine/Log.h"
#include "platform/host/HostActivity.h"

namespace tv {
namespace {

// Logs before looking the host up, so the line appears even when the call is then skipped. The
// result may be null, which each caller tests before using it.
HostActivity* hostFor(const char* wrapper) {
    Log::info("JNI::%s=============", wrapper);
    return HostActivity::current();
}

}  // namespace

void java_uploadSign(int type) {
    if (HostActivity* host = hostFor("java_uploadSign")) host->uploadSign(type);
}

void java_setIMEInputType(int type) {
    // The logged name has no java_ prefix here, unlike the other wrappers that log; log searches
    // have to allow for that.
    if (HostActivity* host = hostFor("setIMEInputType")) host->setIMEInputType(type);
}

void java_takePhoto(int type) {
    if (HostActivity* host = hostFor("java_takePhoto")) host->takePhoto(type);
}

void java_liuCarema() {
    if (HostActivity* host = hostFor("java_liuCarema")) host->liuCarema();
}

void java_paiZhao() {
    if (HostActivity* host = hostFor("java_paiZhao")) host->paiZhao();
}

void java_doLogin() {
    if (HostActivity* host = hostFor("java_doLogin")) host->doLogin();
}

// The one wrapper with a result. Its 0 can mean either that no host is set or that the host itself
// answered 0.
int java_getPayPwdFlag() {
    HostActivity* host = hostFor("java_getPayPwdFlag");
    return host ? host->getPayPwdFlag() : 0;
}

void java_doXuanCaiQuan() {
    if (HostActivity* host = hostFor("java_doXuanCaiQuan")) host->doXuanCaiQuan();
}

void java_doShadowInstance() {
    if (HostActivity* host = hostFor("java_doShadowInstance")) host->doShadowInstance();
}

void java_doSetPayPwdInstance() {
    if (HostActivity* host = hostFor("java_doSetPayPwdInstance")) host->doSetPayPwdInstance();
}

void java_doModifyLoginPwd() {
    if (HostActivity* host = hostFor("java_doModifyLoginPwd")) host->doModifyLoginPwd();
}

void java_doLogout() {
    if (HostActivity* host = hostFor("java_doLogout")) host->doLogout();
}

void java_doUpdateHead(const std::string& path) {
    if (HostActivity* host = hostFor("java_doUpdateHead")) host->doUpdateHead(path);
}

void java_uploadClothes(int type, int id, const std::string& path) {
    if (HostActivity* host = hostFor("java_uploadClothes")) host->uploadClothes(type, id, path);
}

void java_uploadImg() {
    if (HostActivity* host = hostFor("java_uploadImg")) host->uploadImg();
}

void java_uploadRenzhen(int type, int id) {
    // The wrapper's name and its log line spell Renzhen, while the host method spells RenZhen.
    if (HostActivity* host = hostFor("java_uploadRenzhen")) host->uploadRenZhen(type, id);
}

void java_uploadRealPhoto(int type) {
    if (HostActivity* host = hostFor("java_uploadRealPhoto")) host->uploadRealPhoto(type);
}

void java_CheckUpdate(const std::string& version, const std::string& url) {
    if (HostActivity* host = hostFor("java_CheckUpdate")) host->CheckUpdate(version, url);
}

void java_getMapXY() {
    if (HostActivity* host = hostFor("java_getMapXY")) host->getMapXY();
}

void java_JumpToChat() {
    // Asks for the host directly, since going through hostFor would write a line.
    if (HostActivity* host = HostActivity::current()) host->JumpToChat();
}

void java_openUrl(const std::string& url) {
    if (HostActivity* host = hostFor("java_openUrl")) host->openUrl(url);
}

void java_payUrl(const std::string& url) {
    // The names differ on the two sides: payUrl is logged here, but the host records or logs the
    // request as its pay method.
    if (HostActivity* host = hostFor("java_payUrl")) host->pay(url);
}

}  // namespace tv

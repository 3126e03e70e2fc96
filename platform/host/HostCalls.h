#pragma once

#include <string>

// The library's calls into the host activity, one per host method. Each writes its line
// ("JNI::java_liuCarema=============") and calls the current host; with no host set the call is
// skipped silently, as a missing host method is on the phone.
namespace tv {

void java_uploadSign(int type);
void java_setIMEInputType(int type);
void java_takePhoto(int type);
void java_liuCarema();
void java_paiZhao();
void java_doLogin();
int java_getPayPwdFlag();  // 0 without a host
void java_doXuanCaiQuan();
void java_doShadowInstance();
void java_doSetPayPwdInstance();
void java_doModifyLoginPwd();
void java_doLogout();
void java_doUpdateHead(const std::string& path);
void java_uploadClothes(int type, int id, const std::string& path);
void java_uploadImg();
void java_uploadRenzhen(int type, int id);
void java_uploadRealPhoto(int type);
void java_CheckUpdate(const std::string& version, const std::string& url);
void java_getMapXY();
void java_JumpToChat();  // writes no line
void java_openUrl(const std::string& url);
void java_payUrl(const std::string& url);

}  // namespace tv

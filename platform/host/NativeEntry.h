#pragma once

#include <string>

#include "platform/host/HostProfile.h"

// The native methods the host calls back. Each forwards to the registered HostReceiver; with none
// registered the answer is logged by name and dropped. Call them on the main thread, between
// frames (hosts deliver through the scheduler's main-thread queue).
namespace tv::native {

// An empty age is handed on as "0".
void onLoginOk(int userId, int isSetPayPwd, const std::string& nickName, const std::string& sex,
               const std::string& age, const std::string& qq, const std::string& mobile,
               const std::string& weixin, const std::string& weibo, const std::string& money,
               const std::string& photo, const std::string& pphoto, const std::string& name);
void onLoginOk(const HostProfile& profile);

void onSelectImgComplete(const std::string& path);

void onUploadSignComplete(const std::string& result);
void onUploadClothesComplete(const std::string& result);
void onUploadImgComplete(const std::string& result);
void onUploadRenZhenComplete(const std::string& result);
void onUploadRealPhotoComplete(const std::string& result);

void NativeNoUpdate();
void nativeCancelUpdate();
void nativeClickUpdate();

void onGetMapComplete(float x, float y);

void payResult(int code);

}  // namespace tv::native

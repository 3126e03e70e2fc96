#pragma once

#include <string>

#include "platform/host/HostProfile.h"

namespace tv {

// Receives the host's answers that arrive through the native entry points. The library's bridge
// implements it; with no receiver registered the entry points drop the answer.
class HostReceiver {
public:
    virtual ~HostReceiver();

    // Not owned. A receiver that is destroyed while registered unregisters itself.
    static void setCurrent(HostReceiver* receiver);
    static HostReceiver* current();

    virtual void onLoginOk(const HostProfile& profile) = 0;
    virtual void onSelectImgComplete(const std::string& path) = 0;
    virtual void onUploadSignComplete(const std::string& result) = 0;
    virtual void onUploadClothesComplete(const std::string& result) = 0;
    virtual void onUploadImgComplete(const std::string& result) = 0;
    virtual void onUploadRenZhenComplete(const std::string& result) = 0;
    virtual void onUploadRealPhotoComplete(const std::string& result) = 0;
    virtual void NativeNoUpdate() = 0;
    virtual void nativeCancelUpdate() = 0;
    virtual void nativeClickUpdate() = 0;
    virtual void onGetMapComplete(float x, float y) = 0;
    virtual void payResult(int code) = 0;
};

}  // namespace tv

#pragma once

#include <string>

namespace tv {

// The host activity's static methods: what the library may ask of the phone around it. Answers
// come back later through the native entry points (NativeEntry.h), never inside these calls.
// One host is current per process; everything runs on the engine's main thread.
class HostActivity {
public:
    virtual ~HostActivity();

    // Not owned. A host that is destroyed while current unregisters itself.
    static void setCurrent(HostActivity* host);
    static HostActivity* current();

    virtual void uploadSign(int type) = 0;
    virtual void setIMEInputType(int type) = 0;
    virtual void takePhoto(int type) = 0;
    virtual void liuCarema() = 0;  // photo album
    virtual void paiZhao() = 0;    // camera
    virtual void doLogin() = 0;
    virtual int getPayPwdFlag() = 0;
    virtual void doXuanCaiQuan() = 0;
    virtual void doShadowInstance() = 0;
    virtual void doSetPayPwdInstance() = 0;
    virtual void doModifyLoginPwd() = 0;
    virtual void doLogout() = 0;
    virtual void doUpdateHead(const std::string& path) = 0;
    virtual void uploadClothes(int type, int id, const std::string& path) = 0;
    virtual void uploadImg() = 0;
    virtual void uploadRenZhen(int type, int id) = 0;
    virtual void uploadRealPhoto(int type) = 0;
    virtual void CheckUpdate(const std::string& version, const std::string& url) = 0;
    virtual void getMapXY() = 0;
    virtual void JumpToChat() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void pay(const std::string& url) = 0;  // opens the payment web page
};

}  // namespace tv

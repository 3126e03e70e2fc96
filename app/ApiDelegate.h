#pragma once

#include <functional>
#include <string>

#include "app/CallbackSlot.h"
#include "platform/engine/Geometry.h"
#include "platform/host/HostReceiver.h"

namespace tv {
class Ref;
}  // namespace tv

// The only way screens reach the host activity: requests go out through the host calls, answers
// come back through the native entry points into one callback slot per kind of answer. Every
// operation that stores a callback takes the object it belongs to; `clearCallbacksOf` empties
// the slots that object set, so a screen that leaves is never called back. Main thread only.
class ApiDelegate : public tv::HostReceiver {
public:
    using TextCallback = std::function<void(const std::string& text)>;
    using MapCallback = std::function<void(float x, float y)>;
    using PayCallback = std::function<void(int code)>;

    static constexpr float kPayResultDelay = 1.0f;
    static constexpr const char* kPayTimerKey = "onDelayPayBack";

    // Created on first use; the instance receives the host's answers while it lives.
    static ApiDelegate* getInstance();
    static bool hasInstance();
    static void release();
    // Empties every slot `owner` set; nothing happens without an instance.
    static void clearCallbacksOf(const void* owner);

    void doLogin();
    // 0 when the host cannot tell.
    int getPayPwdFlag();
    void doSetPayPwdInstance();
    void doModifyLoginPwd();
    void doLogout();
    void doUpdateHead(const std::string& path);
    void doShadowInstance();
    void doXuanCaiQuan();
    void JumpToChat();
    void setIMEInputType(int type);

    // The picked or shot picture's path goes to `callback`, for every picture until replaced.
    void liuCarema(TextCallback callback, const void* owner = nullptr);
    void paiZhao(TextCallback callback, const void* owner = nullptr);
    // Exactly one of the three callbacks runs, once, with an empty text.
    void CheckUpdate(const std::string& version, const std::string& url, TextCallback onClick,
                     TextCallback onCancel, TextCallback onNoUpdate, const void* owner = nullptr);
    void getMapXY(MapCallback callback, const void* owner = nullptr);

    // Opens the payment page of the order (the address is built by the transport).
    void pay(int flag, const std::string& orderId);
    void payUrl(const std::string& url);
    void openUrl(const std::string& url);
    // Replaces the pay callback; an empty one clears it.
    void setPayBack(PayCallback callback, const void* owner = nullptr);

    tv::Size getScreenSize() const;
    // Empties the image, update and map slots; the pay slot stays.
    void clear();
    std::string getUserMoney() const { return "0"; }

    // --- answers of the host
    void onLoginOk(const tv::HostProfile& profile) override;
    void onSelectImgComplete(const std::string& path) override;
    void onUploadSignComplete(const std::string& result) override;
    void onUploadClothesComplete(const std::string& result) override;
    void onUploadImgComplete(const std::string& result) override;
    void onUploadRenZhenComplete(const std::string& result) override;
    void onUploadRealPhotoComplete(const std::string& result) override;
    void NativeNoUpdate() override;
    void nativeCancelUpdate() override;
    void nativeClickUpdate() override;
    void onGetMapComplete(float x, float y) override;
    // The code reaches the pay callback 1.0 s later; a second result within that second
    // replaces the first.
    void payResult(int code) override;
    void onDelayPayBack(float elapsed);

    int payCode() const { return m_payCode; }
    bool hasImageCallback() const { return m_onImage.isSet(); }
    bool hasPayCallback() const { return m_onPay.isSet(); }
    bool hasUpdateCallbacks() const;
    bool hasMapCallback() const { return m_onMap.isSet(); }

private:
    ApiDelegate();
    ~ApiDelegate() override;
    ApiDelegate(const ApiDelegate&) = delete;
    ApiDelegate& operator=(const ApiDelegate&) = delete;

    void answerUpdate(CallbackSlot<void(const std::string&)>& slot, const char* answer);
    void clearOwner(const void* owner);

    CallbackSlot<void(const std::string&)> m_onImage;
    CallbackSlot<void(const std::string&)> m_onNoUpdate;
    CallbackSlot<void(const std::string&)> m_onCancelUpdate;
    CallbackSlot<void(const std::string&)> m_onClickUpdate;
    CallbackSlot<void(float, float)> m_onMap;
    CallbackSlot<void(int)> m_onPay;
    int m_payCode = -1;
    // Owner of the delayed pay result in the scheduler.
    tv::Ref* m_timerOwner = nullptr;
};

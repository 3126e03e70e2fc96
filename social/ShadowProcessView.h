#pragma once

#include <memory>
#include <string>

#include "app/InputCtrl.h"
#include "app/ViewBase.h"
#include "social/ShadowPhotoWeixin.h"

class ShadowPriceRes;

namespace tv {
class TextField;
}  // namespace tv

// The paid-photo order form (view 18): the chosen shadow, the number of photos and the user's
// WeChat id. The server creates the order and its detail opens.
class ShadowProcessView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_xuanzeshuliang/2_NewUi_xuanzeshuliang.ExportJson";
    enum Tag { kTagSubmit = 2 };
    static constexpr int kMaxCountDigits = 6;
    static constexpr int kMaxWeixinChars = 30;
    static constexpr const char* kCountTitle = "图片数量";
    static constexpr const char* kCountNote = "张";
    static constexpr const char* kWeixinTitle = "微信";
    static constexpr const char* kNoCountText = "请填写数量";
    static constexpr const char* kNoWeixinText = "请填写微信号";
    static constexpr float kMessageSeconds = 1.0f;

    explicit ShadowProcessView(int viewId);
    ~ShadowProcessView() override;

    void onEnter() override;
    void onExit() override;

    // The order being filled in: the shadow handed over last (a form rebuilt by going back keeps
    // it) and what was sent last.
    static const ShadowPhotoWeixin& order() { return m_stShadowPhoto; }
    // The leading decimal digits of a text; 0 when there are none or they do not fit an int.
    static int leadingCount(const std::string& text);

private:
    tv::TextField* countField() const;
    tv::TextField* weixinField() const;
    void editField(tv::TextField* field, int inputType, const char* title, int maxLength,
                   const char* note, const std::string& tipsPath);
    void submit();
    void onUpdataView(const ShadowPriceRes& order);

    static ShadowPhotoWeixin m_stShadowPhoto;

    std::unique_ptr<InputCtrl> m_countInput;
    std::unique_ptr<InputCtrl> m_weixinInput;
};

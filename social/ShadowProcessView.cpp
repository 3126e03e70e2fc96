/*
 * Collects a photo count and a WeChat id for a chosen shadow and sends them as an order. Tapping a
 * box opens the shared input panel, which writes into that box's field; submit reads both fields,
 * checks them and sends the request. The answer carries the new order's id, which opens the detail
 * view. The shadow and the values read last are kept in a static struct, so they outlive a single
 * form, while the input controls last from entering to leaving.
 */
#include "social/ShadowProcessView.h"

#include <limits>

#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "protocol/NetHttp.h"
#include "protocol/ShadowPayHandler.h"
#include "protocol/ShadowPriceRes.h"
#include "protocol/YingziSingle.h"

// One order shared by all instances of the form: a form entered without a shadow shows and submits
// the one stored here before.
ShadowPhotoWeixin ShadowProcessView::m_stShadowPhoto;

namespace {

constexpr const char* kCountBox = "ScrollView_center/Image_shuliang";
constexpr const char* kWeixinBox = "ScrollView_center/Image_weixinhao";
constexpr const char* kField = "/TextField_1";
constexpr const char* kTips = "/Label_1";

std::unique_ptr<InputCtrl> inputFor(tv::TextField* field, tv::Node* tips) {
    std::unique_ptr<InputCtrl> input =
        InputCtrl::create(field, tips, nullptr, "UnActive.png", "Active.png", "Error.png");
    if (!field) return input;
    // Filled through the input panel only, and written where its hint stands.
    field->setTouchEnabled(false);
    field->setTextHorizontalAlignment(tv::TextHAlign::Left);
    return input;
}

}  // namespace

ShadowProcessView::ShadowProcessView(int viewId) : ViewBase(viewId) {}

ShadowProcessView::~ShadowProcessView() = default;

// Reading stops at the first character that is not a digit: "12a" gives 12, while "a12" and "-5"
// give 0. The limit is tested after each digit, so the long long cannot overflow however long the
// text is; "2147483648" is one above the largest 32-bit int and gives 0 there.
int ShadowProcessView::leadingCount(const std::string& text) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max()) return 0;
    }
    return static_cast<int>(value);
}

tv::TextField* ShadowProcessView::countField() const {
    return m_countInput ? m_countInput->m_textField.get() : nullptr;
}

tv::TextField* ShadowProcessView::weixinField() const {
    return m_weixinInput ? m_weixinInput->m_textField.get() : nullptr;
}

void ShadowProcessView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    bindClick("ScrollView_center/Button_29", kTagSubmit, [this] { submit(); });
    m_countInput = inputFor(find<tv::TextField>(std::string(kCountBox) + kField),
                            find(std::string(kCountBox) + kTips));
    if (m_countInput) m_countInput->m_inputType = InputCtrl::kKeyboardNumeric;
    m_weixinInput = inputFor(find<tv::TextField>(std::string(kWeixinBox) + kField),
                             find(std::string(kWeixinBox) + kTips));
    // The field itself takes no touches, so the surrounding box opens the panel. The field is
    // looked up at the time of the tap, through the input control that owns the link to it.
    onTap(find(kCountBox), [this] {
        editField(countField(), TxtInputView::kInputNumber, kCountTitle, kMaxCountDigits,
                  kCountNote, std::string(kCountBox) + kTips);
    });
    onTap(find(kWeixinBox), [this] {
        editField(weixinField(), TxtInputView::kInputText, kWeixinTitle, kMaxWeixinChars, "",
                  std::string(kWeixinBox) + kTips);
    });
    // Without a shadow passed in, the stored one stays untouched and fills the picture and name
    // below.
    if (const auto* shadow = static_cast<const YingziSingle*>(data())) {
        m_stShadowPhoto.shadowId = shadow->id;
        m_stShadowPhoto.image = shadow->imageid;
        m_stShadowPhoto.name = shadow->name;
    }
    loadImage("ScrollView_center/Image_tu", m_stShadowPhoto.image);
    setText("ScrollView_center/Label_name", m_stShadowPhoto.name);
    listen(ShadowPayHandler::kShadowPriceBack,
           [this](const ShadowPriceRes& order) { onUpdataView(order); });
}

void ShadowProcessView::onExit() {
    stopListening();
    // From here on countField and weixinField return null, which editField and submit both allow
    // for.
    m_countInput.reset();
    m_weixinInput.reset();
    ViewBase::onExit();
}

// The panel writes the text into the field when the user finishes; the hint shows while the
// field is empty.
void ShadowProcessView::editField(tv::TextField* field, int inputType, const char* title,
                                  int maxLength, const char* note, const std::string& tipsPath) {
    if (!field) return;
    auto* panel =
        dynamic_cast<TxtInputView*>(ViewManger::getInstance()->showPanel(ViewId::TxtInputView));
    if (!panel) return;
    // The counted reference is captured by the callback below and keeps the hint alive until the
    // panel lets the callback go, even if the form has left by then.
    tv::RefPtr<tv::Widget> tips(find(tipsPath));
    panel->setComplete(
        field, inputType, title, true, maxLength, "",
        [tips](const std::string& text) {
            if (tips) tips->setVisible(text.empty());
        },
        note);
}

void ShadowProcessView::submit() {
    const tv::TextField* count = countField();
    const tv::TextField* weixin = weixinField();
    // Both values are stored before the checks, so a form that is turned down also changes the
    // shared order. A missing field reads as 0 or as an empty text and ends in the same message as
    // one left blank.
    m_stShadowPhoto.count = count ? leadingCount(count->getString()) : 0;
    m_stShadowPhoto.weixin = weixin ? weixin->getString() : "";
    TipsManager* tips = TipsManager::getInstance();
    // The count is checked first, so with both boxes empty only its message appears. A typed "0"
    // is turned down here too.
    if (m_stShadowPhoto.count <= 0) {
        tips->showMessageBox(kNoCountText, kMessageSeconds);
        return;
    }
    if (m_stShadowPhoto.weixin.empty()) {
        tips->showMessageBox(kNoWeixinText, kMessageSeconds);
        return;
    }
    NetHttp::getInstance()->queryShadowPay(m_stShadowPhoto.shadowId, m_stShadowPhoto.count,
                                           m_stShadowPhoto.weixin);
}

// The form stays in the history below the new order's detail.
void ShadowProcessView::onUpdataView(const ShadowPriceRes& order) {
    // ShadowPayView reads this value as its order id and asks the server for the detail itself.
    ViewManger::getInstance()->showView(ViewId::ShadowPayView, tv::Value(order.orderId));
}

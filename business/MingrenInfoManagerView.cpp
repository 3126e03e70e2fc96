/*
 * Shows the celebrity's profile and sends the edits to the server. onEnter builds the screen,
 * registers the listeners and asks for the profile, whose answer fills the labels and pictures
 * through onUpdataView. Picked pictures are uploaded on their own after a short timer, whereas
 * slogan, price and hours go out together in save. Slogan and price are kept in members because
 * their labels show a cut or prefixed form; the hours live only in their labels and are read back
 * from there.
 */
#include "business/MingrenInfoManagerView.h"

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/HeadClipData.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/HourPicker.h"
#include "business/InputPanel.h"
#include "business/NumberText.h"
#include "business/ShortText.h"
#include "platform/engine/EventCustom.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureCache.h"
#include "protocol/MingrenInfoManagerHandler.h"
#include "protocol/MingrenInfoRes.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"

namespace {

constexpr const char* kHead = "Panel_mingren/Image_head";
constexpr const char* kSloganLabel = "Panel_maikefeng/Label_1";
constexpr const char* kReplyLabel = "Panel_huifushijian/Label_1";
constexpr const char* kOperationLabel = "Panel_caozuoshijian/Label_1";
constexpr const char* kPriceLabel = "Panel_jiage/Label_81";
constexpr tv::Color3B kBlack{0, 0, 0};

NetHttp* net() { return NetHttp::getInstance(); }
TipsManager* tips() { return TipsManager::getInstance(); }

}  // namespace

MingrenInfoManagerView::MingrenInfoManagerView(int viewId) : ViewBase(viewId) {}

// --- entering and leaving

void MingrenInfoManagerView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindTags();
    // Has to come before the profile's answer, because onUpdataView checks openedWithCrop to
    // decide whether to load the server's photo.
    takeCroppedHead();
    for (const char* label : {kSloganLabel, kReplyLabel, kOperationLabel}) setText(label, "");
    setPrice("0");
    if (tv::Widget* unit = find("Panel_jiage/Label_81_0")) unit->setVisible(false);
    listen(MingrenInfoManagerHandler::kInfoMingrenBack,
           [this](const MingrenInfoRes& profile) { onUpdataView(profile); });
    listen(MingrenInfoManagerHandler::kMingrenSaveBack,
           [this](const ResponseResult& result) { onSaveBack(result); });
    bindTimePicker();
    // Sent last, so that both listeners are in place when the answer comes.
    net()->queryMingrenManagerInfo();
}

void MingrenInfoManagerView::onExit() {
    // Both timer callbacks capture this, so they must not outlive the visit. A picture still
    // waiting out its delay is then not sent by them.
    unschedule(kHeadTimer);
    unschedule(kShowTimer);
    ViewBase::onExit();
}

void MingrenInfoManagerView::bindTags() {
    bindBack();
    bindClick("Button_baocun", kTagSave, [this] { save(); });
    bindClick(kHead, kTagHead, [this] { pickFromAlbum(kForHead, 0); });
    for (int i = 0; i < kShows; ++i) {
        m_shows[static_cast<size_t>(i)] = find<tv::ImageView>("Image_" + std::to_string(i + 1));
        // The index is captured by value: Image_1 is index 0 with tag 4, Image_6 is index 5 with
        // tag 9.
        bindClick(m_shows[static_cast<size_t>(i)], kTagFirstShow + i,
                  [this, i] { pickFromAlbum(kForShow, i); });
    }
    bindClick("Panel_maikefeng", kTagSlogan, [this] {
        // Editing starts from m_slogan, the whole text, because the label may hold only its first
        // part.
        InputPanel::edit(find<tv::Text>(kSloganLabel), TxtInputView::kInputText, kSloganTitle,
                         kMaxSloganLength, m_slogan,
                         [this](const std::string& text) { setDesc(text); });
    });
    bindClick("Panel_huifushijian", kTagReplyTime,
              [this] { openTimePicker(kPickingReply, kReplyPickerBottom); });
    bindClick("Panel_caozuoshijian", kTagOperationTime,
              [this] { openTimePicker(kPickingOperation, kOperationPickerBottom); });
    bindClick("Panel_jiage", kTagPrice, [this] {
        InputPanel::edit(find<tv::Text>(kPriceLabel), TxtInputView::kInputNumber, kPriceTitle,
                         kMaxPriceLength, m_priceText,
                         [this](const std::string& text) { setPrice(text); });
    });
    m_photoSource = find("Panel_main4");
    if (m_photoSource) m_photoSource->setVisible(false);
    bindClick("Panel_main4/Button_tousu", kTagAlbum, [this] {
        if (m_photoSource) m_photoSource->setVisible(false);
        ApiDelegate::getInstance()->liuCarema(
            [this](const std::string& path) { onAlbumPicked(path); }, this);
    });
    bindClick("Panel_main4/Button_quxiao", kTagCancelPick, [this] {
        if (m_photoSource) m_photoSource->setVisible(false);
    });
    onTap(find("Panel_daohang/Button_4"),
          [] { ViewManger::getInstance()->showView(ViewId::MessageView); });
}

// The cropped head is shown and uploaded once: the remembered value is taken out, so a visit
// rebuilt from the history (back from the messages) shows the server's photo instead of
// uploading a stale file again.
void MingrenInfoManagerView::takeCroppedHead() {
    const std::string path = value().isNull() ? std::string() : value().asString();
    if (path.empty()) return;
    // Called only for its effect of taking the value out; path was copied beforehand and doesn't
    // depend on it.
    ViewManger::getInstance()->getValue(viewId());
    m_croppedHead = path;
    // The file may have been rewritten under the same path, in which case the cached texture would
    // still be the older picture.
    tv::TextureCache::getInstance()->reload(path);
    loadExitsImg(find<tv::ImageView>(kHead), path);
    net()->queryMingrenManagerHead(path, kCroppedHead);
}

// --- hours

void MingrenInfoManagerView::bindTimePicker() {
    m_timePicker = find("Panel_shijiankuang");
    if (!m_timePicker) return;
    m_timePicker->setVisible(false);
    auto* hours = find<tv::ScrollView>(m_timePicker, "ScrollView_time");
    // The reference keeps the template row alive while fill removes every child of the list and
    // clones the row.
    tv::RefPtr<tv::Widget> row = takeTemplate(hours, "Panel_1");
    if (row && find<tv::Text>(row.get(), HourPicker::kLabel))
        HourPicker::fill(hours, *row, kBlack, [this](int hour) { onTimeClick(hour); });
    // Both images just close the picker and leave the hours alone, since an hour takes effect with
    // the tap on its row.
    onTap(find(m_timePicker, "Image_cuo"), [this] { hideTimePicker(); });
    onTap(find(m_timePicker, "Image_dui"), [this] { hideTimePicker(); });
}

void MingrenInfoManagerView::openTimePicker(int picking, float bottomMargin) {
    if (!m_timePicker) return;
    // The two hours share one picker, so the row being edited is remembered here for onTimeClick.
    m_picking = picking;
    HourPicker::openAt(m_timePicker, bottomMargin);
}

void MingrenInfoManagerView::onTimeClick(int hour) {
    // The label is the only place the chosen hour is kept; save reads it from there.
    setText(m_picking == kPickingReply ? kReplyLabel : kOperationLabel, std::to_string(hour));
    hideTimePicker();
}

void MingrenInfoManagerView::hideTimePicker() {
    if (m_timePicker) m_timePicker->setVisible(false);
}

// --- pictures

tv::ImageView* MingrenInfoManagerView::showPicture(int index) const {
    // Out-of-range indexes give null, so a place sent by the server can be passed in directly.
    // Callers must check the result.
    return index >= 0 && index < kShows ? m_shows[static_cast<size_t>(index)] : nullptr;
}

void MingrenInfoManagerView::pickFromAlbum(int use, int showIndex) {
    m_albumUse = use;
    // A head pick leaves the index of the last show picture as it was.
    if (use == kForShow) m_showIndex = showIndex;
    if (m_photoSource) m_photoSource->setVisible(true);
}

void MingrenInfoManagerView::onAlbumPicked(const std::string& path) {
    if (m_albumUse == kForHead) {
        m_headPath = path;
        scheduleOnce([this](float) { onDelaySendHead(); }, kHeadTimer, kPickDelay);
        return;
    }
    // Stored together with its index, because another pick may change m_showIndex before the timer
    // fires.
    m_pendingShows.put(m_showIndex, path);
    scheduleOnce([this](float) { onDelayBack(); }, kShowTimer, kPickDelay);
}

void MingrenInfoManagerView::onDelaySendHead() {
    // The uncropped picture goes up marked as a preview. The cropped one follows when the crop
    // screen opens this view again and takeCroppedHead runs.
    net()->queryMingrenManagerHead(m_headPath, kPreviewHead);
    headclipdata.imagePath = m_headPath;
    headclipdata.returnViewId = viewId();
    // The address of headclipdata is handed over, so the data has to outlive this function and
    // can't be a local.
    ViewManger::getInstance()->showView(ViewId::HeadClipView, static_cast<void*>(&headclipdata));
}

void MingrenInfoManagerView::onDelayBack() {
    for (const auto& [index, path] : m_pendingShows.takeAll()) {
        if (tv::ImageView* picture = showPicture(index)) {
            tv::TextureCache::getInstance()->reload(path);
            loadExitsImg(picture, path);
            fitImageView(picture);
        }
        // The upload doesn't depend on the widget: it is sent even if the layout has no picture
        // for that index.
        net()->queryMingrenManagerImage(path, index);
    }
}

// The show pictures keep their proportions once their download arrives.
void MingrenInfoManagerView::onLoadComplete(tv::EventCustom* event) {
    const char* url = event ? static_cast<const char*>(event->userData()) : nullptr;
    // Read before the base handler, which deals with the same download and may clear the list. The
    // references keep the widgets alive in between.
    const auto waiting = url ? waitingWidgets(url) : std::vector<tv::RefPtr<tv::ImageView>>{};
    ViewBase::onLoadComplete(event);
    for (const auto& widget : waiting) {
        for (tv::ImageView* show : m_shows)
            if (show == widget.get()) fitImageView(show);
    }
}

// --- the profile

void MingrenInfoManagerView::onUpdataView(const MingrenInfoRes& profile) {
    setText("Panel_mingren/Label_name", profile.name);
    setText("Panel_mingren/Label_fensishu", std::to_string(profile.fansCount));
    setText("Panel_mingren/Label_goumaishu", std::to_string(profile.orderCount));
    // After a crop the new head is already on screen, and the server's answer may still carry the
    // previous photo.
    if (!openedWithCrop()) loadImage(kHead, profile.photo);
    setDesc(profile.slogan);
    setText(kReplyLabel, std::to_string(profile.reply_longer));
    setText(kOperationLabel, std::to_string(profile.operation_longer));
    setPrice(std::to_string(profile.price));
    for (const MingrenImage& show : profile.shows) {
        tv::ImageView* picture = showPicture(show.place);
        // Places outside 0 to 5 are skipped, as are pictures the layout lacks.
        if (!picture) continue;
        loadImage(picture, show.image_url);
        // Fitted here and again in onLoadComplete, since the download may finish later.
        fitImageView(picture);
    }
}

void MingrenInfoManagerView::setDesc(const std::string& text) {
    // The full text is kept for editing and saving; only the label is cut, to kSloganShown.
    m_slogan = text;
    setText(kSloganLabel, ShortText::cut(text, kSloganShown));
}

void MingrenInfoManagerView::setPrice(const std::string& text) {
    // Kept without the currency sign so that save can parse it: "300" is stored and "￥300" is
    // shown.
    m_priceText = text;
    setText(kPriceLabel, kCurrency + text);
}

// --- saving

std::string MingrenInfoManagerView::labelText(const char* path) const {
    const auto* label = find<tv::Text>(path);
    return label ? label->getString() : std::string();
}

void MingrenInfoManagerView::save() {
    // Three outcomes: "300" passes, "9999999999" is all digits but no int and gets the range
    // message, and "0" or a text that is no number gets the not-positive message.
    const std::optional<int> price = NumberText::toInt(m_priceText);
    // Ten digits may be typed, more than an int holds: such a price is refused, never wrapped.
    if (!price && NumberText::isDigits(m_priceText)) {
        tips()->showMessageBox(kPriceTooHighText, kMessageSeconds);
        return;
    }
    if (price.value_or(0) <= 0) {
        tips()->showMessageBox(kPriceNotPositiveText, kMessageSeconds);
        return;
    }
    // price holds a value here, because an empty one counted as 0 above and returned.
    net()->queryMingrenManagerSaveInfo(NumberText::toIntOrZero(labelText(kReplyLabel)),
                                       NumberText::toIntOrZero(labelText(kOperationLabel)), *price,
                                       m_slogan);
}

void MingrenInfoManagerView::onSaveBack(const ResponseResult& result) {
    if (result.code == 1) {
        tips()->showFloatMsg(kSavedText);
        return;
    }
    tips()->showFail(kSaveFailText);
}

/*
 * Drives the writing panel from entry to publishing: entering fills the garment grid from the
 * composer, binds the text, the photo and the publish tap, and registers the view in the shared
 * mycallfun functor. A picked photo travels from the host's callback through m_pickedPath and a
 * one-second timer into the image widget and DataCenter, while text comes back from the input
 * panel into m_text. Leaving stops both timers and withdraws the registration, since the timers
 * and the functor hold pointers to this view.
 */
#include "social/ChuanDarijiWriteView.h"

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "social/ChuanDarijiCreateView.h"
#include "social/DiaryGrid.h"
#include "social/imgTouchoprfunc.h"

namespace {

constexpr const char* kPhoto = "Panel_zhaopian/Image_zhenrenxiu";
constexpr const char* kChooser = "Panel_main4";
constexpr tv::Color3B kBlack{0, 0, 0};

}  // namespace

ChuanDarijiWriteView::ChuanDarijiWriteView(int viewId) : ViewBase(viewId) {}

ChuanDarijiWriteView::~ChuanDarijiWriteView() = default;

std::string ChuanDarijiWriteView::diaryText() const { return m_text ? m_text->getString() : ""; }

void ChuanDarijiWriteView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindText();
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    // Without a registered composer there are no garments to show, so the grid is left out and the
    // rest of the panel is still bound.
    if (ChuanDarijiCreateView* composer = mycallfun.m_createView)
        DiaryGrid::add(find("Panel_zhaopian/Panel_jiugongge"), composer->selectedUrls(),
                       rootWidget(), {});
    bindPhoto();
    for (const char* label : {"Label_38_0", "Label_38_1"})
        if (tv::Widget* widget = find(label)) widget->setVisible(false);
    // This has to come before the publish tap is bound: the lambda below copies mycallfun, and a
    // copy made earlier would not carry this view.
    mycallfun.m_writeView = this;
    onTap(find("Button_chuangjianriji"),
          [publish = mycallfun] { publish(nullptr, tv::TouchEventType::Ended); });
    m_screenKeys.take();
}

void ChuanDarijiWriteView::onExit() {
    unschedule(kPhotoTimer);
    unschedule(kTextPanelTimer);
    m_screenKeys.give();
    // Only this view's own registration is cleared; if another write view has registered since,
    // its pointer stays.
    if (mycallfun.m_writeView == this) mycallfun.m_writeView = nullptr;
    ViewBase::onExit();
}

// Closed through the panel layer, which the composer beneath survives with its choice.
void ChuanDarijiWriteView::onBackKey() {
    ViewManger* views = ViewManger::getInstance();
    if (views->getPanel(viewId()) == this) views->hidePanel(viewId());
}

// The text is typed in the input panel only, which writes it back here.
void ChuanDarijiWriteView::bindText() {
    m_text = find<tv::TextField>("Panel_riji/TextField_125");
    if (m_text) {
        m_text->setString("");
        m_text->setMaxLength(kMaxTextChars);
        m_text->setTextColor(kBlack);
        m_text->setString("");
        m_text->setPlaceholder("");
        m_text->setTouchEnabled(false);
    }
    onTap(find("Panel_riji"), [this] {
        auto* panel =
            dynamic_cast<TxtInputView*>(ViewManger::getInstance()->showPanel(ViewId::TxtInputView));
        // When the input panel did not open there is nothing to wait for, so the back key stays
        // enabled.
        if (!panel || !m_text) return;
        panel->setComplete(m_text, TxtInputView::kInputText, kTextTitle, true, kMaxTextChars, "",
                           nullptr, "");
        muteWhileTextPanelOpen();
    });
}

// Every view on screen hears the back key, and the input panel only mutes the screen: this
// panel keeps still until the input panel has closed.
void ChuanDarijiWriteView::muteWhileTextPanelOpen() {
    setKeyboardEnable(false);
    schedule(
        [this](float) {
            // The timer runs until getPanel finds no input panel; only then does it stop itself
            // and turn the back key on again.
            if (ViewManger::getInstance()->getPanel(ViewId::TxtInputView)) return;
            unschedule(kTextPanelTimer);
            setKeyboardEnable(true);
        },
        kTextPanelTimer);
}

void ChuanDarijiWriteView::bindPhoto() {
    if (tv::Widget* photo = find(kPhoto)) {
        // Keeps the frame at its layout size whatever the dimensions of the picture loaded into
        // it.
        photo->setAdaptSizeToContent(false);
        onTap(photo, [this] { showChooser(true); });
    }
    showChooser(false);
    ApiDelegate* host = ApiDelegate::getInstance();
    onTap(find("Panel_main4/Button_paizhao"), [this, host] {
        host->paiZhao([this](const std::string& path) { onPhotoPicked(path); }, this);
        showChooser(false);
    });
    onTap(find("Panel_main4/Button_xiangce"), [this, host] {
        host->liuCarema([this](const std::string& path) { onPhotoPicked(path); }, this);
        showChooser(false);
    });
    // A photo already shown stays chosen.
    onTap(find("Panel_main4/Button_quxiao"), [this] {
        showChooser(false);
        m_hasPhoto = false;
        DataCenter::getInstance()->m_photoPath = "";
    });
}

void ChuanDarijiWriteView::showChooser(bool shown) {
    if (tv::Widget* chooser = find(kChooser)) chooser->setVisible(shown);
}

void ChuanDarijiWriteView::onPhotoPicked(const std::string& path) {
    // The path is parked in the member because the timer callback takes no path; onDelayBack reads
    // it one second later.
    m_pickedPath = path;
    scheduleOnce([this](float) { onDelayBack(); }, kPhotoTimer, kPhotoDelay);
}

void ChuanDarijiWriteView::onDelayBack() {
    // An empty path changes nothing, so a photo loaded before stays.
    if (m_pickedPath.empty()) return;
    auto* photo = find<tv::ImageView>(kPhoto);
    if (photo && photo->loadTexture(m_pickedPath)) m_hasPhoto = true;
    DataCenter::getInstance()->m_photoPath = m_pickedPath;
}

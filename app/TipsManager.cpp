/*
 * Shows a fading message box and a busy overlay that blocks touches, both on the notice layer and
 * both owned by one manager made on first use. A message builds the box or takes over the one on
 * screen, fits it to the text, centres it and starts a fade sequence whose last step drops the
 * box. The overlay has no timer: it stays until hideWaiting removes it together with its touch
 * listener.
 */
#include "app/TipsManager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/AppConfig.h"
#include "app/GlobalUtils.h"
#include "app/LayerManger.h"
#include "platform/engine/Animate.h"
#include "platform/engine/Animation.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/FadeOut.h"
#include "platform/engine/FadeTo.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"

namespace {

// Null before the first use and again after release, so a later getInstance makes a new manager.
TipsManager* g_tipsManager = nullptr;

constexpr float kTextInset = 60;  // the text area is this much smaller than the background
constexpr float kTextMargin = 30;
constexpr float kFontSize = 32;
// This is 140 - 60 = 80: one line needs 46 - 4 = 42 and fits, while two need 92 - 4 = 88 and make
// the box taller.
constexpr float kTextAreaHeight = TipsManager::kBoxHeight - kTextInset;
constexpr int kLineHeight = 46;
constexpr int kLineGap = 4;
// The fade-in starts here and not at 0, so a new message is visible at once.
constexpr uint8_t kBoxStartOpacity = 100;

tv::Size designSize() { return tv::Director::getInstance()->designSize(); }

tv::Vec2 windowCentre() {
    const tv::Size size = designSize();
    return {size.width / 2, size.height / 2};
}

// Gives "1.png" to "8.png" in playing order.
std::vector<std::string> spinnerFrames() {
    std::vector<std::string> frames;
    for (int i = 1; i <= TipsManager::kSpinnerFrames; ++i)
        frames.push_back(std::to_string(i) + ".png");
    return frames;
}

// Off the notice layer through the layer manager, so it is released one frame later.
void takeOffNoticeLayer(tv::Node* node) {
    if (!node || !node->parent()) return;
    // The direct removal is the fallback for when the layer manager reports that it did not take
    // the node off.
    if (!LayerManger::getInstance()->removeNodeFromLayer(node, LayerManger::kNotice))
        node->removeFromParent();
}

}  // namespace

TipsManager* TipsManager::getInstance() {
    if (!g_tipsManager) {
        g_tipsManager = new TipsManager();
        tv::ProcessState::created("TipsManager", &TipsManager::release);
    }
    return g_tipsManager;
}

// The pointer is cleared before the destructor runs, and a second call deletes null, which does
// nothing.
void TipsManager::release() { delete std::exchange(g_tipsManager, nullptr); }

// At shutdown the layer manager is gone already, so the nodes leave their parents directly; the
// box's pending call must never reach a destroyed manager.
TipsManager::~TipsManager() {
    if (m_box) {
        m_box->stopAllActions();
        m_box->removeFromParent();
    }
    if (m_waitingListener && m_waitingListener->isRegistered())
        tv::Director::getInstance()->eventDispatcher()->removeEventListener(
            m_waitingListener.get());
    if (m_waiting) m_waiting->removeFromParent();
}

// --- message box

void TipsManager::showMessageBox(const std::string& message, float seconds) {
    if (m_box) {
        // The old sequence must stop first, or its last step would take the box away from under
        // the new message.
        m_box->stopAllActions();
        resetBoxHeight();
    } else {
        buildBox();
    }
    m_boxText->setString(message);
    m_box->setOpacity(kBoxStartOpacity);
    fitBoxToText(message);
    // Centring reads the size that fitBoxToText has just set, so it has to come after it.
    centreBox();
    LayerManger::getInstance()->addNodeToLayer(m_box.get(), LayerManger::kNotice);
    runBoxSequence(seconds);
}

void TipsManager::showFloatMsg(const std::string& message) { showMessageBox(message, 1.0f); }

void TipsManager::showFail(const std::string& message) {
    if (message.empty()) return;
    showMessageBox(APP_DEBUG ? message : a2u(kNetworkFailText), 1.0f);
}

void TipsManager::buildBox() {
    m_box = tv::Layout::create();
    m_box->setLayoutType(tv::LayoutType::Relative);
    // The position set in centreBox is that of the bottom-left corner, which this anchor makes the
    // reference point.
    m_box->setAnchorPoint(tv::Vec2(0, 0));

    m_boxImage = tv::ImageView::create(kBoxImage);
    // Nine-part scaling lets setBoxSize stretch the background without distorting its corners.
    m_boxImage->setScale9Enabled(true);
    m_boxImage->setAdaptSizeToContent(false);
    m_boxImage->setLayoutParameter(tv::RelativeLayoutParameter(tv::RelativeAlign::ParentTopLeft));

    m_boxText = tv::Text::create("", "", kFontSize);
    m_boxText->setTextColor({255, 255, 255});
    m_boxText->setTextHorizontalAlignment(tv::TextHAlign::Center);
    m_boxText->setTextVerticalAlignment(tv::TextVAlign::Center);
    tv::RelativeLayoutParameter textPlace(tv::RelativeAlign::ParentTopLeft);
    // A margin of 30 at the left and top, with a text area 60 smaller than the box, leaves 30 free
    // on every side.
    textPlace.setMargin(tv::Margin(kTextMargin, kTextMargin, 0, 0));
    m_boxText->setLayoutParameter(textPlace);

    m_box->addChild(m_boxImage.get());
    m_box->addChild(m_boxText.get());
    setBoxSize(kBoxWidth, kBoxHeight);
}

// Only the height goes back; fitBoxToText sets both measures afterwards.
void TipsManager::resetBoxHeight() { setBoxSize(m_boxImage->getSize().width, kBoxHeight); }

// The box is as narrow as its text allows without another line: as wide as one line needs,
// up to the widest box, where a longer text wraps into lines of even length (so no word or
// character is left alone on the last line). A line needs 46, less the gap under the last one;
// the box grows taller when the lines need more than the first text area.
void TipsManager::fitBoxToText(const std::string& message) {
    if (message.empty()) {
        setBoxSize(kBoxWidth, kBoxHeight);
        return;
    }
    tv::TextStyle style = m_boxText->drawnStyle();
    const auto linesIn = [&](int areaWidth) {
        style.area = tv::Size(static_cast<float>(areaWidth), 0);
        return tv::TextMeasurer::lineCount(message, style);
    };
    // The text widths searched run from 380 - 60 = 320 to 600 - 60 = 540.
    int narrowest = static_cast<int>(kBoxWidth - kTextInset);
    int widest = static_cast<int>(kMaxBoxWidth - kTextInset);
    // The widest area gives the fewest lines, and the search below must not exceed that count.
    const int lines = linesIn(widest);
    // Binary search for the narrowest area that keeps the line count; it relies on a narrower area
    // never needing fewer lines. The first try is 430: if the count holds, widest becomes 430,
    // otherwise narrowest becomes 431. widest is at each step a width known to fit, so it is the
    // result.
    while (narrowest < widest) {
        const int middle = narrowest + (widest - narrowest) / 2;
        if (linesIn(middle) <= lines) {
            widest = middle;
        } else {
            narrowest = middle + 1;
        }
    }
    // Three lines need 138 - 4 = 134, more than 80, so the box becomes 134 + 60 = 194 high.
    const float needed = static_cast<float>(kLineHeight * lines - kLineGap);
    setBoxSize(static_cast<float>(widest) + kTextInset,
               needed <= kTextAreaHeight ? kBoxHeight : needed + kTextInset);
}

// Background, box and text area must change together: centreBox reads the box's size, and the text
// wraps in the area set here.
void TipsManager::setBoxSize(float width, float height) {
    m_boxImage->setContentSize(tv::Size(width, height));
    m_box->setContentSize(tv::Size(width, height));
    m_boxText->setTextAreaSize(tv::Size(width - kTextInset, height - kTextInset));
}

void TipsManager::centreBox() {
    const tv::Size window = designSize();
    const tv::Size box = m_box->contentSize();
    m_box->setPosition((window.width - box.width) / 2, (window.height - box.height) / 2);
}

// A time of 1 second keeps the box up for 3 in all, counting both fades; a negative time counts as
// no wait.
void TipsManager::runBoxSequence(float seconds) {
    m_box->runAction(tv::Sequence::create({
        tv::FadeTo::create(kFadeSeconds, 255),
        tv::DelayTime::create(std::max(0.0f, seconds)),
        tv::FadeOut::create(kFadeSeconds),
        tv::CallFunc::create([this] { onBoxFinished(); }),
    }));
}

void TipsManager::onBoxFinished() {
    // The local reference keeps the box alive until it is off the layer, while the cleared member
    // makes the next message build a new box.
    tv::RefPtr<tv::Layout> box = std::exchange(m_box, nullptr);
    m_boxImage.reset();
    m_boxText.reset();
    takeOffNoticeLayer(box.get());
}

// --- waiting overlay

void TipsManager::showWaiting() {
    // Calls are not counted: a second one leaves the running overlay as it is, and a single
    // hideWaiting ends it.
    if (hasWaiting()) return;
    dropWaiting();  // an overlay that lost its layer no longer shows; build a new one

    auto* animation = tv::Animation::create(spinnerFrames(), kSpinnerFrameSeconds);
    animation->setRestoreFirstFrame(true);

    const tv::Size window = designSize();
    m_waiting = tv::LayerColor::create(tv::Color4B{0, 0, 0, 0}, window.width, window.height);
    // The overlay itself is invisible; its pictures are not.
    m_waiting->setCascadeOpacityEnabled(false);
    tv::ImageView* backdrop = tv::ImageView::create(kWaitingImage);
    backdrop->setPosition(windowCentre());
    tv::ImageView* spinner = tv::ImageView::create(animation->frames().front());
    spinner->setPosition(windowCentre());
    spinner->runAction(tv::RepeatForever::create(tv::Animate::create(animation)));
    m_waiting->addChild(backdrop);
    m_waiting->addChild(spinner);

    m_waitingListener = tv::EventListenerTouchOneByOne::create();
    m_waitingListener->setSwallowTouches(true);
    // Claiming the touch is what makes the swallowing take effect; a listener that answers false
    // lets the touch pass on.
    m_waitingListener->onTouchBegan = [](tv::Touch*, tv::Event*) { return true; };
    tv::Director::getInstance()->eventDispatcher()->addEventListenerWithFixedPriority(
        m_waitingListener.get(), kWaitingTouchPriority);

    LayerManger::getInstance()->addNodeToLayer(m_waiting.get(), LayerManger::kNotice);
}

void TipsManager::hideWaiting() { dropWaiting(); }

// An overlay without a parent is on no layer and counts as not shown.
bool TipsManager::hasWaiting() const { return m_waiting && m_waiting->parent(); }

void TipsManager::dropWaiting() {
    // The listener has a fixed priority and is not tied to the overlay node, so removing the node
    // alone would leave touches swallowed.
    if (m_waitingListener && m_waitingListener->isRegistered())
        tv::Director::getInstance()->eventDispatcher()->removeEventListener(
            m_waitingListener.get());
    m_waitingListener.reset();
    takeOffNoticeLayer(m_waiting.get());
    m_waiting.reset();
}

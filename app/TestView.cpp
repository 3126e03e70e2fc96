/*
 * Shows a scaled picture and a text field in the middle of the screen, logs touches, and restyles
 * a group of rows when one is tapped. The touch listener lives from each entry to the following
 * exit, while the picture and the field are built once. When two or more fingers move, the first
 * two are also logged as one line with their distances, ratio and positions.
 */
#include "app/TestView.h"

#include <cmath>
#include <cstdio>

#include "app/GlobalUtils.h"
#include "app/TextFieldEx.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchAllAtOnce.h"
#include "platform/engine/Log.h"
#include "platform/engine/Touch.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"

namespace {

constexpr float kFieldWidth = 200;
constexpr float kFieldHeight = 40;

float distance(const tv::Vec2& a, const tv::Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

void showMark(tv::Layout* row, const char* name, bool shown) {
    if (tv::Node* mark = row->getChildByName(name)) mark->setVisible(shown);
}

}  // namespace

TestView::TestView(int viewId) : ViewBase(viewId) {}

// The listener's callbacks hold a plain pointer to this view, so it must not stay registered after
// the view. If onExit() has removed it already, this does nothing.
TestView::~TestView() { removeTouchListener(); }

void TestView::onEnter() {
    ViewBase::onEnter();
    addTouchListener();
    // The children stay with the view when it leaves, so a second entry must not add them again.
    if (m_built) return;
    m_built = true;
    tv::ImageView* picture = tv::ImageView::create(kPicture);
    picture->setScale(kPictureScale);
    setScreenCenter(picture);
    addChild(picture);
    TextFieldEx* field = TextFieldEx::create();
    field->setString(kFieldText);
    field->setAdaptSizeToContent(false);
    field->setContentSize(tv::Size(kFieldWidth, kFieldHeight));
    setScreenCenter(field);
    addChild(field);
}

void TestView::onExit() {
    removeTouchListener();
    ViewBase::onExit();
}

// Back ends the whole application loop, not just this view.
void TestView::onBackKey() { tv::Director::getInstance()->end(); }

// --- rows

void TestView::addRow(tv::Layout* row, const std::string& text) {
    if (!row) return;
    m_rows.emplace_back(row);
    m_texts.push_back(text);
    row->setTouchEnabled(true);
    row->addTouchEventListener(
        [this](tv::Widget* sender, tv::TouchEventType type) { onClickHandler(sender, type); });
}

void TestView::onClickHandler(tv::Widget* sender, tv::TouchEventType type) {
    if (type != tv::TouchEventType::Ended) return;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        tv::Layout* row = m_rows[i].get();
        const bool touched = row == sender;
        row->setBackgroundImage(touched ? kRowTouched : kRowNormal);
        // The first row always shows Image_21 and the last Image_22; the touched row shows both.
        // With three rows and the second touched, Image_21 shows on rows 1 and 2, Image_22 on rows
        // 2 and 3.
        showMark(row, "Image_21", i == 0 || touched);
        showMark(row, "Image_22", i + 1 == m_rows.size() || touched);
    }
}

// --- fingers

void TestView::addTouchListener() {
    // A second listener would replace the pointer to the first, which could then no longer be
    // removed.
    if (m_touchListener) return;
    m_touchListener = tv::EventListenerTouchAllAtOnce::create();
    // The view's own reference, given back by release() in removeTouchListener(), keeps the
    // pointer valid whatever the dispatcher does with its own.
    m_touchListener->retain();
    m_touchListener->onTouchesBegan = [this](const std::vector<tv::Touch*>& touches, tv::Event*) {
        logTouchesBegan(touches);
    };
    m_touchListener->onTouchesMoved = [this](const std::vector<tv::Touch*>& touches, tv::Event*) {
        logTouchesMoved(touches);
    };
    tv::Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(
        m_touchListener, this);
}

void TestView::removeTouchListener() {
    if (!m_touchListener) return;
    tv::Director::getInstance()->eventDispatcher()->removeEventListener(m_touchListener);
    m_touchListener->release();
    m_touchListener = nullptr;
}

void TestView::logTouchesBegan(const std::vector<tv::Touch*>& touches) {
    tv::Log::info("==============%d", static_cast<int>(touches.size()));
}

void TestView::logTouchesMoved(const std::vector<tv::Touch*>& touches) {
    tv::Log::info("--------------------%d", static_cast<int>(touches.size()));
    if (touches.size() < 2 || !touches[0] || !touches[1]) return;
    tv::Log::info("%s", pinchLine(*touches[0], *touches[1]).c_str());
}

std::string TestView::pinchLine(const tv::Touch& first, const tv::Touch& second) {
    const tv::Vec2& now1 = first.location();
    const tv::Vec2& before1 = first.previousLocation();
    const tv::Vec2& now2 = second.location();
    const tv::Vec2& before2 = second.previousLocation();
    const float distanceNow = distance(now1, now2);
    const float distanceBefore = distance(before1, before2);
    // Above 1 the fingers move apart: from 100 to 150 gives 1.5. Two fingers that were on the same
    // point give 0 instead of a division by zero.
    const float ratio = distanceBefore > 0 ? distanceNow / distanceBefore : 0;
    char line[512];
    // The current distance comes first, then the earlier one and the ratio, then each finger's
    // current and previous position. A line too long for the buffer is cut short.
    std::snprintf(line, sizeof line, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", distanceNow,
                  distanceBefore, ratio, now1.x, now1.y, before1.x, before1.y, now2.x, now2.y,
                  before2.x, before2.y);
    return line;
}

/*
 * Runs the cut-out editor, where one finger paints or erases on a photo and two fingers zoom and
 * move it. onEnter loads the photo, builds mask, overlay and tools, and sets m_ready last;
 * painting, selecting and saving do nothing until then. Moves go through m_brush into m_mask,
 * lifting a finger lets m_selection spread the paint to similar colours, and onFrame brings the
 * overlay up to date. Photo, mask and overlay view share one size, so a point has the same pixel
 * coordinates in all three. onNext writes the file and opens the preview.
 */
#include "wardrobe/ClipView.h"

#include <algorithm>
#include <utility>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchAllAtOnce.h"
#include "platform/engine/FadeOut.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/RemoveSelf.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "wardrobe/ClipFile.h"
#include "wardrobe/ClipFileWriter.h"

namespace {

constexpr int kLargestSize = ClipView::kPenSizes - 1;
constexpr int kOverlayZ = 1;
// Slider percent for one size step, used when a cancel puts the thumb back. It is a fixed number,
// so a change of kPenSizes has to be carried over here by hand.
constexpr float kPercentPerSize = 9.090909f;

// The division rounds down, so the largest size is reached at 100 percent alone.
int sizeAtPercent(int percent) { return std::clamp(percent * kLargestSize / 100, 0, kLargestSize); }

tv::Vec2 midpoint(const tv::Vec2& a, const tv::Vec2& b) { return (a + b) * 0.5f; }

}  // namespace

ClipView::ClipView(int viewId) : ViewBase(viewId) {}

ClipView::~ClipView() { releasePhoto(); }

// An index outside the pen sizes gives 0 instead of reading past the array.
float ClipView::penRadius(int index) const {
    return index >= 0 && index < kPenSizes ? m_penRadii[static_cast<size_t>(index)] : 0.0f;
}

// --- entering and leaving

void ClipView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    rootWidget()->setTouchEnabled(false);
    // Held for the whole visit, since saveClipFile decodes the photo from this path a second time.
    m_photoPath = DataCenter::getInstance()->m_photoPath;
    tv::Log::info("onenter============================%s", m_photoPath.c_str());
    if (!tv::FileUtils::getInstance()->isFileExist(m_photoPath)) {
        leaveWith(kNoPhotoText);
        return;
    }
    // Loading can fail halfway, with the photo and its picture already made, so what exists is
    // released before the message goes up.
    if (!loadPhoto()) {
        releasePhoto();
        leaveWith(kBadPhotoText);
        return;
    }
    // The order matters: bindTools sets the tint that createPens gives to the cursor, and touches
    // and frame updates start once everything they use exists.
    bindTools();
    createPens();
    bindSizeBar();
    m_touchListener = tv::EventListenerTouchAllAtOnce::create();
    m_touchListener->onTouchesBegan = [this](const auto& touches, tv::Event*) {
        onTouchesDown(touches);
    };
    m_touchListener->onTouchesMoved = [this](const auto& touches, tv::Event*) {
        onTouchesMoved(touches);
    };
    m_touchListener->onTouchesEnded = [this](const auto& touches, tv::Event*) {
        onTouchesUp(touches);
    };
    m_touchListener->onTouchesCancelled = [this](const auto& touches, tv::Event*) {
        onTouchesCancle(touches);
    };
    tv::Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(
        m_touchListener.get(), this);
    scheduleUpdate([this](float elapsed) { onFrame(elapsed); });
    m_ready = true;
}

// The message stays over the editor for its second, then the editor goes back.
void ClipView::leaveWith(const char* message) {
    TipsManager::getInstance()->showMessageBox(message, kMessageSeconds);
    // Runs under a named timer, so that onExit can cancel it if the screen closes before the
    // message is over.
    scheduleOnce([this](float) { onBackKey(); }, kLeaveTimer, kMessageSeconds);
}

void ClipView::onExit() {
    unschedule(kLeaveTimer);
    unscheduleUpdate();
    // There is no listener when onEnter gave up early. Otherwise it goes before the photo is
    // released, because its callbacks use the photo and the mask.
    if (m_touchListener) {
        tv::Director::getInstance()->eventDispatcher()->removeEventListener(m_touchListener.get());
        m_touchListener.reset();
    }
    tv::Log::info("================exit");
    // Released whether or not the photo file is still there.
    releasePhoto();
    ViewBase::onExit();
}

// Called after a failed load, on exit and from the destructor, so each step must also work on
// members that were never filled or are already released.
void ClipView::releasePhoto() {
    m_ready = false;
    m_touches.clear();
    m_photo.clear();
    m_mask.release();
    m_overlay.release();
    m_photoSprite.reset();
    m_cursor.reset();
    for (auto& pen : m_pens) pen.reset();
}

// The photo's own pixels, bounded, and its picture; both must be RGB or RGBA of one size.
bool ClipView::loadPhoto() {
    if (!m_photo.loadFileFullResolution(m_photoPath, kMaxPhotoPixels)) return false;
    const int bytesPerPixel = m_photo.bytesPerPixel();
    if (bytesPerPixel != 3 && bytesPerPixel != 4) return false;
    // A second load of the same file, for display; m_photo stays as the source of the colours that
    // the selection compares.
    m_photoSprite = tv::ImageView::create(m_photoPath);
    const tv::Size size = m_photoSprite->contentSize();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    // Mask points are worked out from the picture on screen but index m_photo, so differing sizes
    // would select by the wrong pixels.
    if (width != m_photo.width() || height != m_photo.height()) return false;
    m_workArea = find("Panel_yifu");
    // The mask must exist before placePhoto, which takes the photo's size from it.
    if (!m_workArea || !m_mask.create(width, height)) return false;
    placePhoto();
    // placePhoto returns nothing; a missing overlay view is the sign that it stopped early.
    return m_overlay.view() != nullptr;
}

// Photo and mask sit where the layout's placeholder is, fitted inside it.
void ClipView::placePhoto() {
    m_workArea->setTouchEnabled(false);
    tv::Size box = m_workArea->contentSize();
    tv::Vec2 home(box.width / 2, box.height / 2);
    if (tv::Widget* placeholder = find(m_workArea, "Image_tupian")) {
        home = placeholder->position();
        box = placeholder->contentSize();
    }
    // The placeholder is one of these children, so its position and size are read before this.
    m_workArea->removeAllChildren();
    const tv::Size photo(static_cast<float>(m_mask.width()), static_cast<float>(m_mask.height()));
    // The photo is shrunk to fit but never enlarged: 2000 x 1000 in a 500 x 500 box gives the
    // smallest of 1, 0.25 and 0.5, so 0.25.
    const float fit = std::min({1.0f, box.width / photo.width, box.height / photo.height});
    m_zoom.reset(home, photo, fit);
    m_photoSprite->setPosition(home);
    m_photoSprite->setScale(m_zoom.displayScale());
    m_workArea->addChild(m_photoSprite.get());
    tv::ImageView* overlay = m_overlay.create(m_mask.width(), m_mask.height());
    if (!overlay) return;
    // Position and scale equal the photo's, so each mask pixel lies over its photo pixel. scale()
    // keeps the two together later on.
    overlay->setPosition(home);
    overlay->setScale(m_zoom.displayScale());
    m_workArea->addChild(overlay, kOverlayZ);
}

void ClipView::bindTools() {
    m_penTool = find("Panel_gongju/Image_huabi");
    m_eraserTool = find("Panel_gongju/Image_xiangpica");
    m_sizeTool = find("Panel_gongju/Image_huabidaxiao");
    showToolOpacity(kActiveOpacity, kIdleOpacity);
    // Acts as soon as the finger goes down, not when it lifts; a widget missing from the layout is
    // passed over.
    const auto onPress = [](tv::Widget* widget, std::function<void()> action) {
        if (!widget) return;
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(
            [action = std::move(action)](tv::Widget*, tv::TouchEventType type) {
                if (type == tv::TouchEventType::Began) action();
            });
    };
    onPress(m_penTool, [this] { onClickPen(); });
    onPress(m_eraserTool, [this] { onClickRubber(); });
    onPress(m_sizeTool, [this] { onClickPenSetting(); });
    // Set directly and not through onClickPen, which would also pop up the tool's text.
    m_toolMode = ClipBrush::kPen;
    m_tint = kPenTint;
    onPress(find("Panel_daohang/Label_yulan"), [this] { onNext(); });
    onPress(find("Panel_daohang/Btn_back"), [this] { onBackKey(); });
}

void ClipView::createPens() {
    for (int i = 0; i < kPenSizes; ++i) {
        // File names count from 1 and indices from 0, so index 0 loads pen/1.png.
        auto* pen = tv::ImageView::create("pen/" + std::to_string(i + 1) + ".png");
        // This reference keeps each pen alive while it is off the work area; one pen at a time is
        // shown as the cursor.
        m_pens[static_cast<size_t>(i)] = pen;
        // Half the picture's width, so that the painted disc matches the cursor on the screen.
        m_penRadii[static_cast<size_t>(i)] = pen->contentSize().width / 2;
    }
    m_cursor = m_pens[kStartSize];
    if (m_overlay.view()) m_cursor->setPosition(m_overlay.view()->position());
    m_workArea->addChild(m_cursor.get());
    m_committedSize = kStartSize;
    m_chosenSize = kStartSize;
    // Also needed for the size already shown, because this is where m_brushRadius and the cursor's
    // tint are set.
    setRadius(kStartSize);
}

void ClipView::bindSizeBar() {
    m_toolBar = find("Panel_gongju");
    m_sizeBar = find("Panel_gongju2");
    m_slider = find<tv::Slider>("Panel_gongju2/Slider_30");
    m_sizeLabel = find<tv::Text>("Panel_gongju2/Label_36");
    if (m_slider) {
        m_slider->setTouchEnabled(true);
        m_slider->setPercent(kStartSize * 100 / kLargestSize);
        // While the thumb moves, sliderEvent previews the size. When the finger lifts,
        // sliderTouchEvent records it as the chosen one.
        m_slider->addEventListener([this](tv::Slider*, tv::SliderEventType) { sliderEvent(); });
        m_slider->addTouchEventListener([this](tv::Widget*, tv::TouchEventType type) {
            if (type == tv::TouchEventType::Ended) sliderTouchEvent();
        });
    }
    if (m_sizeLabel) m_sizeLabel->setString(std::to_string(kStartSize));
    // At the start the position goes into the label's layout margin as well; later moves set just
    // its x.
    placeSizeLabel(true);
    m_yes = find("Panel_gongju2/Image_yes");
    m_no = find("Panel_gongju2/Image_no");
    for (tv::Widget* button : {m_yes, m_no}) {
        if (!button) continue;
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](tv::Widget* sender, tv::TouchEventType type) {
            if (type == tv::TouchEventType::Ended) SureCancelEvent(sender);
        });
    }
}

// --- tools

void ClipView::showToolOpacity(uint8_t pen, uint8_t eraser) {
    if (m_penTool) m_penTool->setOpacity(pen);
    if (m_eraserTool) m_eraserTool->setOpacity(eraser);
    if (m_sizeTool) m_sizeTool->setOpacity(kIdleOpacity);
}

void ClipView::onClickPen() {
    // Pressing the tool already in use changes nothing and shows no text again.
    if (m_toolMode == ClipBrush::kPen) return;
    showToolOpacity(kActiveOpacity, kIdleOpacity);
    popText(kPenText);
    m_toolMode = ClipBrush::kPen;
    m_tint = kPenTint;
    if (m_cursor) m_cursor->setColor(m_tint);
}

void ClipView::onClickRubber() {
    if (m_toolMode == ClipBrush::kEraser) return;
    showToolOpacity(kIdleOpacity, kActiveOpacity);
    popText(kEraserText);
    m_toolMode = ClipBrush::kEraser;
    m_tint = kEraserTint;
    if (m_cursor) m_cursor->setColor(m_tint);
}

void ClipView::popText(const std::string& text) {
    tv::Text* label = tv::Text::create(text, "", kPopFontSize);
    label->setOpacity(255);
    setScreenCenter(label);
    addChild(label);
    // The label removes itself after fading, so nothing has to keep track of it.
    label->runAction(
        tv::Sequence::create({tv::FadeOut::create(kPopSeconds), tv::RemoveSelf::create()}));
}

// --- brush size

void ClipView::setRadius(int index) {
    index = std::clamp(index, 0, kLargestSize);
    // The fraction is dropped: a pen 25 wide has a radius of 12.5 and paints with 12.
    m_brushRadius = static_cast<unsigned>(m_penRadii[static_cast<size_t>(index)]);
    tv::ImageView* pen = m_pens[static_cast<size_t>(index)].get();
    if (!pen || !m_workArea) return;
    tv::Vec2 where = m_overlay.view() ? m_overlay.view()->position() : tv::Vec2();
    if (m_cursor) {
        where = m_cursor->position();
        // A node must leave its parent before it is added again, and this holds even when the new
        // pen is the current cursor. Its position was read first, so changing the size doesn't
        // move the cursor.
        if (m_cursor->parent()) m_cursor->removeFromParent();
    }
    m_cursor = pen;
    m_cursor->setPosition(where);
    m_workArea->addChild(m_cursor.get());
    m_cursor->setColor(m_tint);
}

void ClipView::onClickPenSetting() {
    if (m_sizeTool) m_sizeTool->setOpacity(kActiveOpacity);
    // The size tool stays lit while its bar slides in and goes back to idle once the tool bar is
    // out of sight.
    swapBars(m_toolBar, m_sizeBar, [this] {
        if (m_sizeTool) m_sizeTool->setOpacity(kIdleOpacity);
    });
}

void ClipView::sliderEvent() {
    if (!m_slider) return;
    // A preview: brush and label follow the thumb, but m_chosenSize stays until the finger lifts.
    const int index = sizeAtPercent(m_slider->getPercent());
    setRadius(index);
    if (m_sizeLabel) m_sizeLabel->setString(std::to_string(index));
    placeSizeLabel(false);
}

void ClipView::sliderTouchEvent() {
    if (!m_slider) return;
    const int index = sizeAtPercent(m_slider->getPercent());
    m_chosenSize = index;
    setRadius(index);
    // Snaps the thumb to the size's own percent. If the largest size were 10, letting go at 37
    // would give size 3 and move the thumb to 30.
    m_slider->setPercent(index * 100 / kLargestSize);
    if (m_sizeLabel) m_sizeLabel->setString(std::to_string(index));
    placeSizeLabel(false);
}

void ClipView::SureCancelEvent(tv::Widget* sender) {
    if (sender == m_yes) {
        // From now on this is the size that a cancel returns to; the brush already has it from the
        // slider.
        m_committedSize = m_chosenSize;
    } else if (sender == m_no) {
        // The preview has already changed the brush, so cancelling must set the brush, thumb and
        // label back to the committed size.
        setRadius(m_committedSize);
        if (m_slider) m_slider->setPercent(static_cast<int>(m_committedSize * kPercentPerSize));
        if (m_sizeLabel) m_sizeLabel->setString(std::to_string(m_committedSize));
        placeSizeLabel(false);
    } else {
        return;
    }
    // An empty function is passed because nothing has to follow; swapBars checks before calling
    // it.
    swapBars(m_sizeBar, m_toolBar, {});
}

// The size label stands over the slider's thumb.
void ClipView::placeSizeLabel(bool asMargin) {
    if (!m_slider || !m_sizeLabel) return;
    const float width = m_slider->contentSize().width;
    // Starts at the slider's left edge and adds the thumb's share of the width. With the slider
    // centred at 200 and 300 wide, 0 percent gives 50 and 50 percent gives 200.
    const float x = m_slider->position().x - width * 0.5f +
                    static_cast<float>(m_slider->getPercent()) * width / 100.0f;
    m_sizeLabel->setPositionX(x);
    if (!asMargin) return;
    if (const tv::LayoutParameter* place = m_sizeLabel->getLayoutParameter()) {
        // The parameter is read-only here, so a clone takes the new margin and is set in its
        // place.
        auto moved = place->clone();
        tv::Margin margin = moved->margin();
        margin.left = x;
        moved->setMargin(margin);
        m_sizeLabel->setLayoutParameter(moved.get());
    }
}

// One bar slides down out of sight, then the other slides up into its place.
void ClipView::swapBars(tv::Widget* leaving, tv::Widget* coming, std::function<void()> arrived) {
    if (!leaving || !coming) return;
    const float down = leaving->contentSize().height;
    // The slide is relative, so a move still running would add to this one and leave the bar in
    // the wrong place.
    leaving->stopAllActions();
    leaving->runAction(tv::Sequence::create(
        {tv::MoveBy::create(kBarSeconds, tv::Vec2(0, -down)),
         tv::CallFunc::create([leaving, coming, arrived = std::move(arrived)] {
             leaving->setVisible(false);
             const float up = coming->contentSize().height;
             // The coming bar starts at minus its own height and rises by the same amount, ending
             // at y = 0: a bar 120 high goes from -120 to 0.
             coming->setPositionY(-up);
             coming->setVisible(true);
             if (arrived) arrived();
             coming->runAction(tv::MoveBy::create(kBarSeconds, tv::Vec2(0, up)));
         })}));
}

// --- touches

tv::Touch* ClipView::firstTouch() const {
    // First and second follow the iteration order of m_touches. A pinch uses just the distance and
    // the midpoint of the two, which are the same either way round.
    return m_touches.empty() ? nullptr : m_touches.begin()->second.get();
}

tv::Touch* ClipView::secondTouch() const {
    return m_touches.size() < 2 ? nullptr : std::next(m_touches.begin())->second.get();
}

tv::Vec2 ClipView::overlayPoint(const tv::Vec2& world) const {
    tv::ImageView* overlay = m_overlay.view();
    if (!overlay) return world;
    // Node space undoes the overlay's position and scale, so the result is in mask pixels,
    // measured from the overlay's centre with y upwards.
    const tv::Vec2 local = overlay->convertToNodeSpace(world);
    return local - tv::Vec2(overlay->contentSize().width / 2, overlay->contentSize().height / 2);
}

PointColor ClipView::maskPointAt(const tv::Vec2& world) const {
    // Moves the origin from the centre to the top left and turns y downwards. In a mask of 200 x
    // 100 the point (10, 20) becomes x = 110, y = 30. The result may lie outside the mask; the
    // drawing methods clip it.
    const tv::Vec2 point = overlayPoint(world);
    return {static_cast<int>(point.x + static_cast<float>(m_mask.width()) / 2),
            static_cast<int>(static_cast<float>(m_mask.height()) / 2 - point.y)};
}

void ClipView::onTouchesDown(const std::vector<tv::Touch*>& touches) {
    for (tv::Touch* touch : touches) {
        // Kept by id, so that later events can count the fingers down whatever their own lists
        // contain.
        if (touch) m_touches[touch->id()] = touch;
    }
    if (m_touches.size() == 2) {
        const tv::Vec2 a = firstTouch()->location();
        const tv::Vec2 b = secondTouch()->location();
        // The pinch is measured from this moment: the starting distance and the spot of the photo
        // between the fingers.
        m_zoom.beginPinch(a.distance(b), overlayPoint(midpoint(a, b)));
    } else if (m_touches.size() > 2) {
        tv::Log::info("ClipView: %zu fingers down", m_touches.size());
    }
}

void ClipView::onTouchesMoved(const std::vector<tv::Touch*>&) {
    if (!m_ready) return;
    // The number of fingers down decides: one paints, two zoom, and three or more do nothing.
    if (m_touches.size() == 1) {
        paint(*firstTouch());
    } else if (m_touches.size() == 2) {
        scale();
    }
}

void ClipView::onTouchesUp(const std::vector<tv::Touch*>& touches) {
    for (tv::Touch* touch : touches) {
        if (touch) m_touches.erase(touch->id());
    }
    // Runs whenever a finger lifts, even if others stay down. With nothing painted since the last
    // time, there are no samples and the painted area is empty, so the mask stays as it is.
    select();
}

void ClipView::onTouchesCancle(const std::vector<tv::Touch*>& touches) {
    // A cancelled touch doesn't select. What it painted stays in the mask, and its samples wait in
    // m_brush for the next finger that lifts.
    for (tv::Touch* touch : touches) {
        if (touch) m_touches.erase(touch->id());
    }
}

void ClipView::paint(const tv::Touch& touch) {
    const tv::Vec2 to = overlayPoint(touch.location());
    const tv::Vec2 from = overlayPoint(touch.previousLocation());
    // Moves of a few points on the screen at zoom 1 are the finger resting.
    if (from.distance(to) <= kMinMove / m_zoom.baseScale()) return;
    // The cursor is a child of the work area, so it needs that node's coordinates and not the
    // overlay's.
    if (m_cursor && m_workArea)
        m_cursor->setPosition(m_workArea->convertToNodeSpace(touch.location()));
    const auto mode = static_cast<ClipBrush::Mode>(m_toolMode);
    // On the screen the disc keeps the cursor's size whatever the zoom.
    const int discRadius =
        static_cast<int>(static_cast<float>(m_brushRadius) / m_zoom.displayScale());
    // Unlike the disc radius, the step is divided by baseScale(), the same scale as the test for a
    // resting finger. A radius of 0 makes stroke paint one disc for the move.
    const float stepRadius = static_cast<float>(m_brushRadius) / m_zoom.baseScale();
    m_brush.stroke(m_mask, maskPointAt(touch.previousLocation()), maskPointAt(touch.location()),
                   discRadius, stepRadius, mode);
}

void ClipView::scale() {
    tv::Touch* first = firstTouch();
    tv::Touch* second = secondTouch();
    if (!first || !second || !m_photoSprite) return;
    // Works out the new scale and position together; the loop below then gives both nodes the same
    // values, or the mask would drift off the photo.
    m_zoom.pinch(first->location().distance(second->location()), m_photoSprite->position());
    for (tv::Node* node :
         {static_cast<tv::Node*>(m_photoSprite.get()), static_cast<tv::Node*>(m_overlay.view())}) {
        if (!node) continue;
        node->setScale(m_zoom.displayScale());
        node->setPosition(m_zoom.position());
    }
}

void ClipView::select() {
    if (!m_ready) return;
    tv::Log::info("selectcolor = %d", static_cast<int>(m_brush.samples().size()));
    const uint32_t start = Sys_GetTime();
    // After eraser strokes there are no samples, so this adds nothing and just the recolouring
    // below has work.
    m_selection.select(m_photo, m_mask, m_brush.samples(), ClipMask::kSelectionColour);
    tv::Log::info("timecost = %d", static_cast<int>(Sys_TimeDiff(Sys_GetTime(), start)));
    // Dropped once used, or the next lift would select again around old strokes, including parts
    // erased since.
    m_brush.takeSamples();
    // Fresh paint turns into selection; erased pixels stay clear.
    m_mask.recolourPainted(m_brush.takePainted(), ClipMask::kSelectionColour);
}

// However many moves a frame brings, their changes reach the texture in one update. On an idle
// frame the rectangle is empty and refresh returns at once.
void ClipView::onFrame(float) { m_overlay.refresh(m_mask, m_mask.takeChanged()); }

// --- saving

bool ClipView::saveClipFile() {
    // Without a loaded photo there is no mask to save.
    if (!m_ready) return false;
    switch (ClipFileWriter::save(m_mask, m_photoPath, ClipFile::path(), kMaxPhotoPixels)) {
        case ClipFileWriter::Result::kSaved:
            return true;
        case ClipFileWriter::Result::kPhotoUnreadable:
            // Nothing is shown on the screen here, while the two failures below tell the user.
            return false;
        case ClipFileWriter::Result::kPhotoBitsTooLow:
            TipsManager::getInstance()->showFloatMsg(kLowBitsText);
            return false;
        case ClipFileWriter::Result::kWriteFailed:
            TipsManager::getInstance()->showFloatMsg(kNotSavedText);
            return false;
    }
    return false;
}

void ClipView::onNext() {
    // The preview opens only after a complete save, because it reads the file just written. After
    // a failure the editor stays open with its mask unchanged.
    if (saveClipFile()) ViewManger::getInstance()->showView(ViewId::PreviewClipView);
}

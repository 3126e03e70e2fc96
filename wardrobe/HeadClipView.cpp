/*
 * Lets the user place a round window over a photo and saves what lies inside it as a PNG.
 * onEnter() takes the photo's path and the opener's view id from the passed record, and
 * placePhoto() builds the photo, a dimming overlay and the mask buffer behind it. One finger moves
 * the disc and two resize it, both through drawMask(), which stores the centre that saveClipFile()
 * later cuts around. Centre and radius are kept in photo pixels with rows counted from the top.
 * select() hands the saved file's path to the opener.
 */
#include "wardrobe/HeadClipView.h"

#include <algorithm>
#include <cmath>

#include "app/GlobalUtils.h"
#include "app/HeadClipData.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchAllAtOnce.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextureCache.h"
#include "wardrobe/HeadClipDrawing.h"

namespace {

constexpr const char* kMaskKey = "headclip-mask";
constexpr HeadClipDrawing::Colour kDim{0, 0, 0, 128};
// Drawing replaces pixels, so writing zero alpha cuts a hole into the dimmed mask.
constexpr HeadClipDrawing::Colour kClear{0, 0, 0, 0};
constexpr HeadClipDrawing::Colour kWhite{255, 255, 255, 255};

// The disc's centre moved so that the disc lies inside a side of `size`.
float inside(float centre, int r, int size) {
    // With r = 50 and size 400, a centre of 30 becomes 50 and one of 380 becomes 350. Both edges
    // can be respected only while 2 * r is no more than size.
    if (centre - static_cast<float>(r) < 0) return static_cast<float>(r);
    if (centre + static_cast<float>(r) > static_cast<float>(size))
        return static_cast<float>(size - r);
    return centre;
}

}  // namespace

HeadClipView::HeadClipView(int viewId) : ViewBase(viewId) {}

// The listener's callbacks hold this object, so it must be gone even if onExit() has not run.
HeadClipView::~HeadClipView() { removeTouchListener(); }

std::string HeadClipView::clipPath() {
    return tv::FileUtils::getInstance()->writablePath() + kClipFile;
}

// --- entering and leaving

void HeadClipView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // The cast is unchecked: whoever opens this view must pass a HeadClipData or null.
    const auto* record = static_cast<const HeadClipData*>(data());
    if (record) {
        m_photoPath = record->imagePath;
        m_returnViewId = record->returnViewId;
    }
    placePhoto();
    bindClick("Label_quxiao", kTagCancel, [this] { onBackKey(); });
    bindClick("Label_xuanqu", kTagSelect, [this] { select(); });
    rootWidget()->setTouchEnabled(false);
    m_touchListener = tv::EventListenerTouchAllAtOnce::create();
    // This extra reference is given back in removeTouchListener().
    m_touchListener->retain();
    m_touchListener->onTouchesBegan = [this](const auto& touches, tv::Event*) {
        onTouchesBegan(touches);
    };
    m_touchListener->onTouchesMoved = [this](const auto&, tv::Event*) { onTouchesMoved(); };
    m_touchListener->onTouchesEnded = [this](const auto& touches, tv::Event*) {
        onTouchesEnded(touches);
    };
    // A cancelled touch must leave m_touches as well, or the next single finger would be counted
    // as two.
    m_touchListener->onTouchesCancelled = m_touchListener->onTouchesEnded;
    tv::Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(
        m_touchListener, this);
    // Opens the gate once a frame, so several moves within a frame cost one redraw of the
    // full-size mask.
    scheduleUpdate([this](float) { m_maskGate = true; });
}

void HeadClipView::onExit() {
    m_mask.clear();
    // clear() alone would keep the memory, which is four bytes for each photo pixel.
    m_mask.shrink_to_fit();
    unscheduleUpdate();
    removeTouchListener();
    tv::TextureCache::getInstance()->removeKey(kMaskKey);
    ViewBase::onExit();
}

void HeadClipView::removeTouchListener() {
    // Makes a second call harmless, as both onExit() and the destructor come here.
    if (!m_touchListener) return;
    tv::Director::getInstance()->eventDispatcher()->removeEventListener(m_touchListener);
    m_touchListener->release();
    m_touchListener = nullptr;
}

// The photo takes the place of the layout's picture box, reduced to fit it when it is larger.
// A photo that cannot be read leaves the screen without photo and mask.
void HeadClipView::placePhoto() {
    tv::Widget* box = find("Image_tu");
    if (!box) return;
    // The box is only hidden, since its position and size still place the photo.
    box->setVisible(false);
    tv::FileUtils* files = tv::FileUtils::getInstance();
    tv::ImageView* photo = nullptr;
    if (!m_photoPath.empty() && files->isFileExist(m_photoPath)) {
        photo = tv::ImageView::create();
        if (!photo->loadTexture(m_photoPath) || photo->textureSize().width < 1 ||
            photo->textureSize().height < 1)
            photo = nullptr;
    }
    if (!photo) {
        if (tv::Widget* failed = findOptional(rootWidget(), "Label_shibai"))
            failed->setVisible(true);
        return;
    }
    m_photo = photo;
    m_width = static_cast<int>(photo->textureSize().width);
    m_height = static_cast<int>(photo->textureSize().height);
    const tv::Size area = box->contentSize();
    // The 1.0 stops small photos from being enlarged: 2000 x 1000 in a 600 x 600 area gives 0.3,
    // while 300 x 200 stays at 1.
    m_shownScale = std::min({1.0f, area.width / static_cast<float>(m_width),
                             area.height / static_cast<float>(m_height)});
    photo->setPosition(box->position());
    photo->setScale(m_shownScale);
    rootWidget()->addChild(photo);
    m_mask.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0);
    m_overlay = tv::ImageView::create();
    m_overlay->setAdaptSizeToContent(false);
    // Same size, position and scale as the photo, so a point in the overlay's own space is a point
    // in photo pixels.
    m_overlay->setContentSize(photo->contentSize());
    m_overlay->setPosition(box->position());
    m_overlay->setScale(m_shownScale);
    rootWidget()->addChild(m_overlay.get());
    // For a shorter side of 1000 the disc starts at radius 200 and may range from 100 to 500. Half
    // the shorter side is the largest disc that inside() can still keep within the photo.
    const int shorter = std::min(m_width, m_height);
    m_radius = static_cast<int>(shorter * 0.2);
    m_minRadius = static_cast<int>(shorter * 0.1);
    m_maxRadius = static_cast<int>(shorter * 0.5);
    drawMask(m_width * 0.5f, m_height * 0.5f, m_radius);
}

// --- the mask

void HeadClipView::drawMask(float x, float y, int r) {
    // A call dropped by the closed gate leaves the stored centre unchanged, though a pinch has
    // already changed m_radius by then.
    if (!m_maskGate || !m_overlay || m_mask.empty()) return;
    // Dimming everything again wipes out the hole from the previous position.
    HeadClipDrawing::DrawRect(0, 0, m_width, m_height, m_mask.data(), m_width, m_height, kDim);
    // The shifted centre is stored, not the finger's position, so the saved crop matches the hole
    // on screen.
    m_centreX = static_cast<int>(inside(x, r, m_width));
    m_centreY = static_cast<int>(inside(y, r, m_height));
    HeadClipDrawing::Draw_round32(m_centreX, m_centreY, r, m_mask.data(), m_width, m_height,
                                  kClear);
    tv::Image picture;
    if (picture.initRgba(m_width, m_height, m_mask.data()) &&
        tv::TextureCache::getInstance()->add(kMaskKey, picture)) {
        m_overlay->loadTexture(kMaskKey);
    }
    m_maskGate = false;
}

// --- fingers

float HeadClipView::fingerDistance() const {
    // With more than two fingers, the first two in the map's order are measured.
    if (m_touches.size() < 2) return 0;
    const tv::Touch& a = *m_touches.begin()->second;
    const tv::Touch& b = *std::next(m_touches.begin())->second;
    return a.location().distance(b.location());
}

void HeadClipView::onTouchesBegan(const std::vector<tv::Touch*>& touches) {
    for (tv::Touch* touch : touches) m_touches[touch->id()] = touch;
    if (m_touches.size() != 2) return;
    m_pinchDist = fingerDistance();
    tv::Log::info("touch down %f", m_pinchDist);
}

void HeadClipView::onTouchesMoved() {
    if (!m_overlay) return;
    if (m_touches.size() == 1) {
        // The conversion removes the overlay's position and scale, but its y runs upwards. In a
        // photo 1000 high, a local y of 300 is mask row 700.
        const tv::Vec2 local = m_overlay->convertToNodeSpace(m_touches.begin()->second->location());
        drawMask(local.x, static_cast<float>(m_height) - local.y, m_radius);
        return;
    }
    if (m_touches.size() == 2) {
        // At a shown scale of 0.5, fingers that spread by 40 add 80 to the radius.
        const float d = fingerDistance();
        // The fingers move on the screen; the disc is measured in the photo's pixels.
        m_radius =
            static_cast<int>(static_cast<float>(m_radius) + (d - m_pinchDist) / m_shownScale);
        // Renewed at each move, so the next one adds only the further change.
        m_pinchDist = d;
        tv::Log::info("touch move %f", d);
        m_radius = std::clamp(m_radius, m_minRadius, m_maxRadius);
        drawMask(static_cast<float>(m_centreX), static_cast<float>(m_centreY), m_radius);
        return;
    }
    tv::Log::info("move shit");
}

void HeadClipView::onTouchesEnded(const std::vector<tv::Touch*>& touches) {
    for (tv::Touch* touch : touches) m_touches.erase(touch->id());
}

// --- the cropped picture

void HeadClipView::select() {
    // On failure the screen stays open with the disc as it was.
    if (saveClipFile() == 0) return;
    const int opener = m_returnViewId;
    ViewManger* views = ViewManger::getInstance();
    // The opener's old entry goes first, so showing it again with the new path does not leave it
    // in the history twice.
    views->removeFromHistory(opener);
    views->showView(opener, tv::Value(clipPath()));
    // Going back from the opener then skips the crop screen.
    views->removeFromHistory(ViewId::HeadClipView);
}

int HeadClipView::saveClipFile() {
    const int r = m_radius;
    const int d = 2 * r;
    std::vector<uint8_t> disc(static_cast<size_t>(d) * static_cast<size_t>(d) * 4, 0);
    // The white disc serves as a stencil: its alpha tells the loop below which pixels to fill, and
    // its colour is overwritten.
    HeadClipDrawing::Draw_round32(r, r, r, disc.data(), d, d, kWhite);
    tv::Image photo;
    if (!tv::FileUtils::getInstance()->isFileExist(m_photoPath) ||
        !photo.loadFileFullResolution(m_photoPath, kMaxPhotoPixels)) {
        tv::Log::info("%s", kPhotoFailed);
        return 0;
    }
    TipsManager* tips = TipsManager::getInstance();
    const int bytes = photo.bytesPerPixel();
    // The copy below needs three colour bytes a pixel, so pictures with one or two are turned
    // away.
    if (bytes != 3 && bytes != 4) {
        tv::Log::info("%s", kTooFewBits);
        tips->showFloatMsg(kTooFewBits);
        return 0;
    }
    // Checked before the disc is moved inside the photo, which cannot work for a disc wider or
    // higher than the photo. A zero radius is refused too.
    if (d > photo.width() || d > photo.height() || d < 1) {
        tv::Log::info("%s", kTooLarge);
        tips->showFloatMsg(kTooLarge);
        return 0;
    }
    // A radius changed after the last redraw may have pushed the disc past an edge.
    const int left = static_cast<int>(inside(static_cast<float>(m_centreX), r, photo.width())) - r;
    // Subtracting r turns the centre into the square's upper edge: centre 500 with r = 200 starts
    // at row 300.
    const int top = static_cast<int>(inside(static_cast<float>(m_centreY), r, photo.height())) - r;
    const uint8_t* source = photo.data();
    // Bytes in one photo row, taking rows to follow each other without padding.
    const auto stride = static_cast<size_t>(photo.width()) * static_cast<size_t>(bytes);
    for (int i = 0; i < d; ++i) {
        for (int j = 0; j < d; ++j) {
            uint8_t* pixel = disc.data() + (static_cast<size_t>(i) * d + j) * 4;
            // Pixels outside the disc keep zero alpha, which leaves the PNG's corners transparent.
            if (pixel[3] == 0) continue;
            const uint8_t* from = source + static_cast<size_t>(top + i) * stride +
                                  static_cast<size_t>(left + j) * static_cast<size_t>(bytes);
            // Only the colour is copied; any alpha in the photo is dropped and the pixel made
            // opaque.
            std::copy(from, from + 3, pixel);
            pixel[3] = 255;
        }
    }
    tv::Image clip;
    if (!clip.initRgba(d, d, disc.data())) return 0;
    // A failed write counts as failure too, so select() never passes on a path whose file was not
    // saved.
    return clip.savePng(clipPath(), tv::PngCompression::Compact) ? 1 : 0;
}

/*
 * Declares the screen on which a garment is cut out of a photo, with its touch handlers, tool
 * buttons and pen size bar. The photo, mask, overlay, brush, colour selection and zoom are members
 * held by value, so they live and die with the view, and its methods share that one set. Positions
 * pass between world points, overlay points and mask pixels counted from the top row. ClipZoom
 * keeps the pinch state apart and turns finger distances into a scale and a position.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/engine/Touch.h"
#include "platform/ui/Image.h"
#include "wardrobe/ClipBrush.h"
#include "wardrobe/ClipColourSelection.h"
#include "wardrobe/ClipMask.h"
#include "wardrobe/ClipOverlay.h"
#include "wardrobe/ClipZoom.h"

namespace tv {
class EventListenerTouchAllAtOnce;
class ImageView;
class Slider;
class Text;
class Widget;
}  // namespace tv

// The garment cut-out editor (view 59): the photo of DataCenter::m_photoPath on a work area,
// painted over with a circular pen or eraser in twelve sizes, pinched to zoom and pan; each time
// a finger lifts, the colours under the pen stroke select their like around it. "Next" writes
// the photo's pixels under the mask as a transparent PNG and shows the preview.
class ClipView : public ViewBase {
public:
    static constexpr const char* kLayout = "NewUi_Yigui_xiutu/NewUi_Yigui_xiutu.ExportJson";
    static constexpr const char* kNoPhotoText = "取图片数据失败";
    static constexpr const char* kBadPhotoText = "图片数据错误";
    static constexpr const char* kLowBitsText = "图片位数过低";
    static constexpr const char* kNotSavedText = "抠图保存失败，请重试";
    static constexpr const char* kPenText = "画笔";
    static constexpr const char* kEraserText = "橡皮擦";
    static constexpr float kMessageSeconds = 1.0f;
    static constexpr const char* kLeaveTimer = "leaveWithMessage";
    static constexpr float kBarSeconds = 0.3f;
    static constexpr float kPopSeconds = 1.0f;
    static constexpr float kPopFontSize = 200;
    static constexpr float kMinMove = 4.0f;
    static constexpr int kPenSizes = 12;
    static constexpr int kStartSize = 6;
    static constexpr uint8_t kActiveOpacity = 255;
    static constexpr uint8_t kIdleOpacity = 128;
    static constexpr tv::Color3B kPenTint{0, 255, 0};
    static constexpr tv::Color3B kEraserTint{255, 0, 0};
    // Taken from the mask's own limit, so the limit for photos follows if the mask's changes.
    static constexpr uint64_t kMaxPhotoPixels = ClipMask::kMaxPixels;

    explicit ClipView(int viewId);
    // Defined in the source file, because the tv classes behind some RefPtr members are merely
    // forward-declared here and releasing them may need their full types.
    ~ClipView() override;

    void onEnter() override;
    void onExit() override;

    void onNext();
    bool saveClipFile();
    void onClickPen();
    void onClickRubber();
    void onClickPenSetting();
    void sliderEvent();
    void sliderTouchEvent();
    void SureCancelEvent(tv::Widget* sender);
    void setRadius(int index);
    void popText(const std::string& text);
    void onTouchesDown(const std::vector<tv::Touch*>& touches);
    void onTouchesMoved(const std::vector<tv::Touch*>& touches);
    void onTouchesUp(const std::vector<tv::Touch*>& touches);
    void onTouchesCancle(const std::vector<tv::Touch*>& touches);
    void scale();
    void select();

    // What the editor holds, for its owner's checks.
    const ClipMask& mask() const { return m_mask; }
    // A reference to the live photo, not a copy: it must not outlive the view.
    const tv::Image& photo() const { return m_photo; }
    const ClipZoom& zoom() const { return m_zoom; }
    const ClipBrush& brush() const { return m_brush; }
    // Hands out a plain pointer without a reference of its own; it is null while the view holds no
    // sprite.
    tv::ImageView* photoSprite() const { return m_photoSprite.get(); }
    tv::ImageView* overlay() const { return m_overlay.view(); }
    tv::ImageView* cursor() const { return m_cursor.get(); }
    unsigned brushRadius() const { return m_brushRadius; }
    int toolMode() const { return m_toolMode; }
    int committedSize() const { return m_committedSize; }
    int chosenSize() const { return m_chosenSize; }
    float penRadius(int index) const;
    // A point of the world in mask pixels (row 0 at the top).
    PointColor maskPointAt(const tv::Vec2& world) const;

private:
    void leaveWith(const char* message);
    bool loadPhoto();
    void placePhoto();
    void bindTools();
    void bindSizeBar();
    void createPens();
    void onFrame(float elapsed);
    void showToolOpacity(uint8_t pen, uint8_t eraser);
    void placeSizeLabel(bool asMargin);
    void swapBars(tv::Widget* leaving, tv::Widget* coming, std::function<void()> arrived);
    void paint(const tv::Touch& touch);
    tv::Vec2 overlayPoint(const tv::Vec2& world) const;
    tv::Touch* firstTouch() const;
    tv::Touch* secondTouch() const;
    void releasePhoto();

    std::string m_photoPath;
    tv::Image m_photo;
    ClipMask m_mask;
    ClipOverlay m_overlay;
    ClipBrush m_brush;
    ClipColourSelection m_selection;
    // Needs reset() before the first pinch and beginPinch() before each new one, or the first step
    // measures from an old distance. A photo 800 wide at base scale 0.5 shows 400 wide; fingers
    // going from 100 to 300 apart add 200 / 400, so zoom 1 becomes 1.5.
    ClipZoom m_zoom;
    tv::RefPtr<tv::ImageView> m_photoSprite;
    // Shares its index range, 0 to 11, with m_penRadii.
    std::array<tv::RefPtr<tv::ImageView>, kPenSizes> m_pens;
    std::array<float, kPenSizes> m_penRadii{};
    tv::RefPtr<tv::ImageView> m_cursor;
    unsigned m_brushRadius = 0;
    int m_toolMode = ClipBrush::kPen;
    tv::Color3B m_tint = kPenTint;
    // Both sizes start equal, so a fresh view has no uncommitted choice.
    int m_committedSize = kStartSize;
    int m_chosenSize = kStartSize;
    // Each entry holds a reference to its touch, so the touch outlives the callback that delivered
    // it. The map walks by rising key, not by order of arrival.
    std::map<int, tv::RefPtr<tv::Touch>> m_touches;
    tv::RefPtr<tv::EventListenerTouchAllAtOnce> m_touchListener;
    bool m_ready = false;

    // The widget pointers from here on start null and hold no reference, so they are valid only
    // while the widget tree keeps those widgets.
    tv::Widget* m_workArea = nullptr;
    tv::Widget* m_penTool = nullptr;
    tv::Widget* m_eraserTool = nullptr;
    tv::Widget* m_sizeTool = nullptr;
    tv::Widget* m_toolBar = nullptr;
    tv::Widget* m_sizeBar = nullptr;
    tv::Slider* m_slider = nullptr;
    tv::Text* m_sizeLabel = nullptr;
    tv::Widget* m_yes = nullptr;
    tv::Widget* m_no = nullptr;
};

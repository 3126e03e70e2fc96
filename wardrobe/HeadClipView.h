#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/engine/Touch.h"

namespace tv {
class Event;
class EventListenerTouchAllAtOnce;
class ImageView;
}  // namespace tv

// The circular head crop (view 103): the photo picked by the opener (HeadClipData) under a dimmed
// mask with a clear disc; one finger moves the disc, two make it larger or smaller, and select
// writes the disc of the photo, with transparent corners, to Headclipphoto.png and shows the
// opener again with that file's path.
class HeadClipView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_gerenziliao_touxiang/2_NewUi_gerenziliao_touxiang.ExportJson";
    static constexpr const char* kClipFile = "Headclipphoto.png";
    static constexpr const char* kTooFewBits = "图片位数过低";
    static constexpr const char* kTooLarge = "选取比图像本身还大";
    static constexpr const char* kPhotoFailed = "图片加载失败";
    // The largest photo the crop reads again at full size.
    static constexpr uint64_t kMaxPhotoPixels = 40'000'000;
    enum Tag { kTagCancel = 1, kTagSelect = 2 };

    explicit HeadClipView(int viewId);
    ~HeadClipView() override;

    void onEnter() override;
    void onExit() override;

    // Writes the disc of the photo; 1 on success, 0 when the photo cannot be cut.
    int saveClipFile();
    static std::string clipPath();

    bool hasPhoto() const { return m_photo.get() != nullptr; }
    tv::ImageView* overlay() const { return m_overlay.get(); }
    int radius() const { return m_radius; }
    int minRadius() const { return m_minRadius; }
    int maxRadius() const { return m_maxRadius; }
    int centreX() const { return m_centreX; }
    int centreY() const { return m_centreY; }
    // The mask as last drawn: RGBA, rows from the top, the photo's size.
    const std::vector<uint8_t>& mask() const { return m_mask; }

private:
    void placePhoto();
    void drawMask(float x, float y, int r);
    void select();
    void onTouchesBegan(const std::vector<tv::Touch*>& touches);
    void onTouchesMoved();
    void onTouchesEnded(const std::vector<tv::Touch*>& touches);
    float fingerDistance() const;
    void removeTouchListener();

    tv::RefPtr<tv::ImageView> m_photo;
    tv::RefPtr<tv::ImageView> m_overlay;
    std::vector<uint8_t> m_mask;
    std::string m_photoPath;
    int m_returnViewId = 0;
    int m_radius = 100;
    float m_pinchDist = 0;
    int m_centreX = 0;
    int m_centreY = 0;
    int m_minRadius = 0;
    int m_maxRadius = 0;
    int m_width = 0;
    int m_height = 0;
    // The photo is shown at this scale when it is larger than its box.
    float m_shownScale = 1;
    bool m_maskGate = true;
    std::map<int, tv::RefPtr<tv::Touch>> m_touches;
    tv::EventListenerTouchAllAtOnce* m_touchListener = nullptr;
};

#pragma once

#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Widget.h"

namespace tv {
class EventListenerTouchAllAtOnce;
class Layout;
class Touch;
}  // namespace tv

// A screen for trying out widgets by hand (view 66); nothing in the app opens it. It shows a
// picture and a cursor field in the middle, logs the fingers it sees and ends the app on the
// back key.
class TestView : public ViewBase {
public:
    static constexpr const char* kPicture = "152x56.png";
    static constexpr float kPictureScale = 4;
    static constexpr const char* kFieldText = "=======================";
    static constexpr const char* kRowNormal = "white_rect.png";
    static constexpr const char* kRowTouched = "gray_rect.png";

    explicit TestView(int viewId);
    ~TestView() override;

    // A row taking part in the highlighting; its taps go to onClickHandler.
    void addRow(tv::Layout* row, const std::string& text);
    // Every row shows the normal background and the touched one the highlight; a row's upper
    // mark "Image_21" shows on the first and the touched row, its lower mark "Image_22" on the
    // last and the touched row.
    void onClickHandler(tv::Widget* sender, tv::TouchEventType type) override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    // "current distance, previous distance, ratio" then both fingers' current and previous
    // positions; the ratio is 0 when the fingers were on one point before.
    static std::string pinchLine(const tv::Touch& first, const tv::Touch& second);

private:
    void addTouchListener();
    void removeTouchListener();
    void logTouchesBegan(const std::vector<tv::Touch*>& touches);
    void logTouchesMoved(const std::vector<tv::Touch*>& touches);

    std::vector<tv::RefPtr<tv::Layout>> m_rows;
    std::vector<std::string> m_texts;
    tv::EventListenerTouchAllAtOnce* m_touchListener = nullptr;
    bool m_built = false;
};

#pragma once

#include <string>

#include "platform/engine/RefPtr.h"

namespace tv {
class EventListenerTouchOneByOne;
class ImageView;
class LayerColor;
class Layout;
class Text;
}  // namespace tv

// Transient messages and the busy indicator on the top layer. One message box at a time: a new
// message takes over the box on screen and restarts its fade. The box is as wide as its text on
// one line needs, from 380 up to 600; a longer text wraps into even lines and the box grows
// taller.
// The waiting overlay swallows every touch while it is shown. Main thread only.
class TipsManager {
public:
    static constexpr const char* kBoxImage = "mymessage.png";
    static constexpr const char* kWaitingImage = "tipLoading.png";
    static constexpr const char* kNetworkFailText = "网络延时，请检查网络环境";
    static constexpr float kBoxWidth = 380;
    static constexpr float kMaxBoxWidth = 600;
    static constexpr float kBoxHeight = 140;
    static constexpr float kFadeSeconds = 1;
    static constexpr int kWaitingTouchPriority = -999;
    static constexpr int kSpinnerFrames = 8;
    static constexpr float kSpinnerFrameSeconds = 0.1f;

    static TipsManager* getInstance();
    static void release();

    void showMessageBox(const std::string& message, float seconds);
    void showFloatMsg(const std::string& message);
    // Shows nothing for an empty text; the server's text only while APP_DEBUG is set.
    void showFail(const std::string& message);

    void showWaiting();
    void hideWaiting();
    bool hasWaiting() const;

    // The message box on screen (null when none) and its parts.
    tv::Layout* messageBox() const { return m_box.get(); }
    tv::ImageView* messageBackground() const { return m_boxImage.get(); }
    tv::Text* messageText() const { return m_boxText.get(); }
    tv::LayerColor* waitingOverlay() const { return m_waiting.get(); }

private:
    TipsManager() = default;
    ~TipsManager();
    TipsManager(const TipsManager&) = delete;
    TipsManager& operator=(const TipsManager&) = delete;

    void buildBox();
    void resetBoxHeight();
    void fitBoxToText(const std::string& message);
    void setBoxSize(float width, float height);
    void centreBox();
    void runBoxSequence(float seconds);
    void onBoxFinished();
    void dropWaiting();

    tv::RefPtr<tv::ImageView> m_boxImage;
    tv::RefPtr<tv::Text> m_boxText;
    tv::RefPtr<tv::Layout> m_box;
    tv::RefPtr<tv::LayerColor> m_waiting;
    tv::RefPtr<tv::EventListenerTouchOneByOne> m_waitingListener;
};

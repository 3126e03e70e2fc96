#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"
#include "support/AppRecordingDownloader.h"

namespace tv {
class Layer;
class Layout;
class Node;
class Ref;
class Widget;
}  // namespace tv

class ViewBase;

namespace tvtest {

class EngineTempDir;

// A headless app: a fresh director running a scene whose root holds the four layers, a
// temporary writable directory, the resources and tests/app/fixtures on the search path, a
// recording image downloader and a counting host login. At the end every singleton of the app
// shell is released and every view the test opened must have been destroyed.
class AppTestFixture : public testing::Test {
protected:
    AppTestFixture();
    ~AppTestFixture() override;
    void SetUp() override;
    void TearDown() override;

    // One frame of `dt` seconds (default: the frame interval).
    void step(float dt = -1);
    // Frames of the frame interval until `seconds` have passed.
    void stepFor(float seconds);
    // No request out and no answer waiting for the next frame to reach its callback: an answer
    // counts as delivered once it is queued for the main thread, so the count alone can be
    // zero while a callback that sends the next request has still to run.
    static bool networkAtRest();

    // A widget at a path of child names ("Panel_daohang/Btn_back") below `from`; null if absent.
    static tv::Widget* findWidget(tv::Node* from, const std::string& path);
    // A touch that begins and ends at the widget's world centre. False when there is no widget.
    bool tap(tv::Widget* widget);
    // The path starts below the view's root widget.
    bool tap(ViewBase* view, const std::string& path);
    void pressBack();

    // A panel of `size` at `position` on the main layer, to hold the controls under test.
    static tv::Layout* addPanel(const tv::Size& size, const tv::Vec2& position = tv::Vec2());

    // Destruction of watched objects is observed through the engine's destruction hook.
    void watch(tv::Ref* object);
    bool isAlive(tv::Ref* object) const;

    // What the transport does once a picture has arrived or failed: the cache file is written
    // (a small PNG) and the waiting views are told.
    void completeDownload(const std::string& url, int width = 4, int height = 2);
    void failDownload(const std::string& url);
    // Writes a small PNG picture at `path`.
    static bool writePicture(const std::string& path, int width, int height);

    tv::Layer* root() const { return m_root; }
    const std::string& writablePath() const;
    AppRecordingDownloader& downloads() { return m_downloads; }
    int loginRequests() const { return m_loginRequests; }

private:
    static void onDestroyed(tv::Ref* object);

    std::unique_ptr<EngineTempDir> m_tempDir;
    std::vector<std::string> m_savedSearchPaths;
    tv::Layer* m_root = nullptr;
    AppRecordingDownloader m_downloads;
    int m_loginRequests = 0;
    int m_nextTouchId = 1;
    std::set<tv::Ref*> m_watched;
    // Views a failed earlier test left behind are not blamed on this one.
    size_t m_liveViewsAtStart = 0;
};

}  // namespace tvtest

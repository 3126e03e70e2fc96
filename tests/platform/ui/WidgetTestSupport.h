/*
 * Gives UI widget tests a live scene without a real screen. The fixture points the resource search
 * at a temporary folder, runs an empty scene and puts the engine's shared state back afterwards.
 * Tests place widgets in that scene and send touches straight into the director's dispatcher,
 * which calls back into listeners that write short strings to a vector. Drawing is checked the
 * same way, through a canvas that keeps a list of calls instead of painting.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/TextureCache.h"
#include "platform/ui/Widget.h"
#include "support/EngineTempDir.h"

namespace uitest {

// A running scene, a temporary resource folder searched first, and a clean engine afterwards.
class WidgetTest : public testing::Test {
protected:
    void SetUp() override {
        tv::Director::getInstance()->reset();
        // Read before the next line replaces them, because TearDown has to put these paths back
        // for later tests.
        m_savedPaths = tv::FileUtils::getInstance()->searchPaths();
        tv::FileUtils::getInstance()->setSearchPaths({m_dir.path()});
        m_scene = tv::Scene::create();
        tv::Director::getInstance()->runWithScene(m_scene);
    }

    // The pool is drained after the singletons are gone, so objects autoreleased during their
    // teardown are released too. The search paths come last, while m_dir still exists.
    void TearDown() override {
        tv::Director::getInstance()->reset();
        tv::LayoutReader::destroyInstance();
        tv::TextureCache::destroyInstance();
        tv::AutoreleasePool::instance().drainAll();
        tv::FileUtils::getInstance()->setSearchPaths(m_savedPaths);
    }

    // A one-colour PNG of `width` x `height` in the resource folder, under `name`.
    std::string writePicture(const std::string& name, int width, int height,
                             tv::Color4B color = {200, 40, 40, 255}) {
        // Four bytes per pixel, so a 2 x 3 picture needs 24 bytes.
        std::vector<uint8_t> pixels;
        for (int i = 0; i < width * height; ++i) {
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        }
        tv::Image image;
        EXPECT_TRUE(image.initRgba(width, height, pixels.data()));
        // Joined without a separator, so the folder path must bring its own trailing slash. For
        // "icons/a.png" the cut at the last slash leaves the "icons" folder to be created before
        // saving.
        const std::string path = m_dir.path() + name;
        tv::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        EXPECT_TRUE(image.savePng(path));
        return name;
    }

    // A failed ASSERT leaves only this helper; the calling test carries on.
    void writeFile(const std::string& name, const std::string& text) {
        const std::string path = m_dir.path() + name;
        tv::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(tv::FileUtils::getInstance()->writeStringToFile(text, path));
    }

    static tv::EventDispatcher& dispatcher() {
        return *tv::Director::getInstance()->eventDispatcher();
    }
    // Both calls need the same id, since the id is what joins them into one touch. No move is sent
    // in between.
    static void tap(const tv::Vec2& point, int id = 1) {
        dispatcher().dispatchTouchBegan(id, point);
        dispatcher().dispatchTouchEnded(id, point);
    }

    tvtest::EngineTempDir m_dir;
    tv::Scene* m_scene = nullptr;
    std::vector<std::string> m_savedPaths;
};

// A widget with its box at `frame` in its parent (anchor at the bottom left).
template <class T = tv::Widget>
T* placeWidget(tv::Node* parent, const tv::Rect& frame, bool touchable) {
    // A subclass must have its own static create returning T*; an inherited one returning the base
    // type would not compile here.
    T* widget = T::create();
    widget->setAnchorPoint(tv::Vec2(0, 0));
    widget->setAdaptSizeToContent(false);
    widget->setContentSize(frame.size);
    widget->setPosition(frame.origin);
    widget->setTouchEnabled(touchable);
    parent->addChild(widget);
    return widget;
}

inline const char* touchName(tv::TouchEventType type) {
    switch (type) {
        case tv::TouchEventType::Began:
            return "began";
        case tv::TouchEventType::Moved:
            return "moved";
        case tv::TouchEventType::Ended:
            return "ended";
        case tv::TouchEventType::Cancelled:
            return "cancelled";
    }
    return "?";
}

// Appends "name:phase" for every touch event of the widget.
inline void recordTouches(tv::Widget* widget, std::vector<std::string>& events) {
    widget->addTouchEventListener([&events](tv::Widget* sender, tv::TouchEventType type) {
        events.push_back(sender->name() + ":" + touchName(type));
    });
}

// Remembers what was drawn, in order.
class RecordingCanvas : public tv::Canvas {
public:
    // Filled by position in the methods below, so the order of the fields matters.
    struct Call {
        std::string kind;  // fill, texture, text, clip, unclip
        tv::Rect rect;     // fill/texture/text/clip: destination in node space
        tv::Rect source;   // texture: source rectangle
        tv::Color4B color;
        // Not owned; usable only while the drawn texture is alive.
        const tv::Texture* texture = nullptr;
        std::string text;
        tv::TextStyle style;
    };

    void fillRect(const tv::AffineTransform&, const tv::Rect& rect, tv::Color4B color,
                  float) override {
        m_calls.push_back({"fill", rect, {}, color, nullptr, "", {}});
    }
    // The destination goes into `rect` and the source second, the reverse of the parameter order.
    // The tint has no alpha, so 255 fills the gap.
    void drawTexture(const tv::AffineTransform&, const tv::Texture& texture, const tv::Rect& source,
                     const tv::Rect& dest, tv::Color3B tint, float) override {
        m_calls.push_back(
            {"texture", dest, source, {tint.r, tint.g, tint.b, 255}, &texture, "", {}});
    }
    void drawText(const tv::AffineTransform&, const std::string& text, const tv::TextStyle& style,
                  const tv::Rect& dest, float) override {
        m_calls.push_back({"text", dest, {}, {}, nullptr, text, style});
    }
    // Not recorded, and the answer is a default size whatever the text.
    tv::Size measureText(const std::string&, const tv::TextStyle&) override { return {}; }
    void pushClip(const tv::AffineTransform&, const tv::Rect& rect) override {
        m_calls.push_back({"clip", rect, {}, {}, nullptr, "", {}});
    }
    void popClip() override { m_calls.push_back({"unclip", {}, {}, {}, nullptr, "", {}}); }

    const std::vector<Call>& calls() const { return m_calls; }
    std::vector<std::string> kinds() const {
        std::vector<std::string> kinds;
        for (const Call& call : m_calls) kinds.push_back(call.kind);
        return kinds;
    }

private:
    std::vector<Call> m_calls;
};

}  // namespace uitest

/*
 * Gives UI tests a scene to act on: SetUp clears the shared engine objects, builds the node tree
 * with place() and hands the scene to the director. A test works on m_button and m_field and reads
 * m_clicks to learn whether a click arrived. TearDown clears the shared objects again, since they
 * outlive the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Director.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextureCache.h"
#include "platform/ui/Widget.h"
#include "support/EngineTempDir.h"

namespace desktoptest {

// A small running scene at the design size: a blue background with a green strip along the
// bottom, a panel "Panel_main" holding the button "Btn_ok" (box 100,100 to 300,200) and the
// field "Field_name", and a hidden panel holding "Btn_hidden".
class DesktopSceneFixture : public testing::Test {
protected:
    static constexpr tv::Color4B kBackground{10, 120, 200, 255};
    static constexpr tv::Color4B kStrip{20, 200, 60, 255};

    void SetUp() override {
        tv::Director* director = tv::Director::getInstance();
        // Cleared here too, so a scene or input state left by a test without this fixture cannot
        // leak in.
        director->reset();
        tv::ImeDispatcher::getInstance()->reset();
        m_scene = tv::Scene::create();
        m_scene->addChild(tv::LayerColor::create(kBackground, 720, 1280));
        m_scene->addChild(tv::LayerColor::create(kStrip, 720, 50));
        tv::Layout* panel = tv::Layout::create();
        panel->setName("Panel_main");
        panel->setContentSize(tv::Size(720, 1280));
        m_scene->addChild(panel);
        m_button = place<tv::Widget>(panel, "Btn_ok", tv::Rect(100, 100, 200, 100));
        // The listener captures this; TearDown resets the director while m_clicks still exists.
        m_button->addClickEventListener([this](tv::Widget*) { ++m_clicks; });
        m_field = place<tv::TextField>(panel, "Field_name", tv::Rect(100, 600, 400, 60));
        tv::Layout* hidden = tv::Layout::create();
        hidden->setName("Panel_hidden");
        hidden->setVisible(false);
        m_scene->addChild(hidden);
        place<tv::Widget>(hidden, "Btn_hidden", tv::Rect(400, 400, 100, 100));
        director->runWithScene(m_scene);
    }

    void TearDown() override {
        tv::Director::getInstance()->reset();
        tv::ImeDispatcher::getInstance()->reset();
        tv::TextureCache::destroyInstance();
        // Drained last, to catch objects the steps above leave to the pool.
        tv::AutoreleasePool::instance().drainAll();
    }

    template <class T>
    static T* place(tv::Node* parent, const char* name, const tv::Rect& frame) {
        // With the anchor at 0,0 the origin is the lower left corner: 100,100 with size 200 by 100
        // ends at 300,200. Adapting is switched off before the size is set, so the frame's size
        // stays.
        T* widget = T::create();
        widget->setName(name);
        widget->setAnchorPoint(tv::Vec2(0, 0));
        widget->setAdaptSizeToContent(false);
        widget->setContentSize(frame.size);
        widget->setPosition(frame.origin);
        widget->setTouchEnabled(true);
        parent->addChild(widget);
        return widget;
    }

    tvtest::EngineTempDir m_dir;
    tv::Scene* m_scene = nullptr;
    tv::Widget* m_button = nullptr;
    tv::TextField* m_field = nullptr;
    int m_clicks = 0;
};

}  // namespace desktoptest

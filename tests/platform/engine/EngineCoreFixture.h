/*
 * Resets the director around each test and gives tests ways to observe it. A test hands the
 * address of the fixture's journal to its probe nodes, puts them under a running scene and
 * advances frames, then compares the journal lines and looks up destroyed objects by address.
 * Drawing can be checked apart from that, by visiting a node with the recording canvas.
 */
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/Canvas.h"
#include "platform/engine/Director.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

namespace enginetest {

// A fresh director per test and a record of every Ref destroyed meanwhile.
class EngineCoreTest : public ::testing::Test {
protected:
    // Resetting before the hook is installed keeps leftovers of an earlier test out of the record.
    void SetUp() override {
        tv::Director::getInstance()->reset();
        tv::Ref::setDestructionHook([this](tv::Ref* object) { m_destroyed.insert(object); });
    }
    // The hook captures this fixture, so it must be removed before the fixture dies. The reset
    // comes first, while the journal and the record can still be written to.
    void TearDown() override {
        tv::Director::getInstance()->reset();
        tv::Ref::setDestructionHook({});
    }

    tv::Director* director() const { return tv::Director::getInstance(); }
    // Compares addresses without dereferencing them. An address stays recorded until
    // forgetDestroyed, so a new object placed at a reused address would also count as destroyed.
    bool destroyed(const tv::Ref* object) const { return m_destroyed.count(object) > 0; }
    void forgetDestroyed() { m_destroyed.clear(); }

    tv::Scene* runScene() {
        tv::Scene* scene = tv::Scene::create();
        director()->runWithScene(scene);
        return scene;
    }
    void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) director()->step(dt);
    }

    // Written by probe nodes; outlives the scene torn down in TearDown.
    std::vector<std::string> journal;

private:
    std::set<const tv::Ref*> m_destroyed;
};

// A node that writes "<name>:enter", "<name>:exit" and animation frames to a shared journal.
class ProbeNode : public tv::Node {
public:
    static ProbeNode* create(const std::string& name, std::vector<std::string>* journal) {
        ProbeNode* node = tv::createAutoreleased<ProbeNode>();
        node->setName(name);
        node->m_journal = journal;
        return node;
    }
    void onEnter() override {
        tv::Node::onEnter();
        // The suffix makes a wrong order visible: a plain "old:enter" also proves that the parent
        // was already running.
        note(name() + ":enter" + (parent() && parent()->isRunning() ? "" : "(parent not running)"));
    }
    void onExit() override {
        note(name() + ":exit");
        tv::Node::onExit();
    }
    // Writes the bare frame name without the node's name, so frames of several probes sharing a
    // journal cannot be told apart.
    void setAnimationFrame(const std::string& frame) override { note(frame); }

private:
    void note(const std::string& line) {
        if (m_journal) m_journal->push_back(line);
    }
    std::vector<std::string>* m_journal = nullptr;
};

// Records the rectangles drawn, with the world origin of each and its opacity.
class RecordingCanvas : public tv::Canvas {
public:
    struct Fill {
        tv::Vec2 worldOrigin;
        tv::Color4B color;
        float opacity;
    };

    void fillRect(const tv::AffineTransform& world, const tv::Rect& rect, tv::Color4B color,
                  float opacity) override {
        // Maps just the origin into world space; the rectangle's size is not kept.
        fills.push_back({world.apply(rect.origin), color, opacity});
    }
    void drawTexture(const tv::AffineTransform&, const tv::Texture&, const tv::Rect&,
                     const tv::Rect&, tv::Color3B, float) override {}
    void drawText(const tv::AffineTransform&, const std::string&, const tv::TextStyle&,
                  const tv::Rect&, float) override {}
    tv::Size measureText(const std::string&, const tv::TextStyle&) override { return {}; }
    void pushClip(const tv::AffineTransform&, const tv::Rect&) override {}
    void popClip() override {}

    std::vector<Fill> fills;
};

}  // namespace enginetest

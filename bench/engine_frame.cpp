#include <benchmark/benchmark.h>

#include "platform/engine/ActionManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/Node.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Sequence.h"

namespace {

// Every tenth node animates, and every tenth (offset by five) owns a timer: half of those run
// every frame, half every tenth of a second.
void decorate(tv::Node* node, int index, long& fired) {
    if (index % 10 == 0) {
        node->runAction(tv::RepeatForever::create(tv::Sequence::create(
            {tv::MoveBy::create(0.5f, tv::Vec2(10, 0)), tv::ScaleTo::create(0.5f, 1.5f),
             tv::MoveBy::create(0.5f, tv::Vec2(-10, 0))})));
    }
    if (index % 10 == 5) {
        const float interval = index % 20 == 5 ? 0.0f : 0.1f;
        node->schedule([&fired](float) { ++fired; }, "tick", interval);
    }
}

// One frame of a busy screen: 10,000 nodes in 100 groups, 1,000 running actions, 1,000 timers.
void BM_DirectorStep(benchmark::State& state) {
    tv::Director* director = tv::Director::getInstance();
    director->reset();
    tv::Scene* scene = tv::Scene::create();
    director->runWithScene(scene);
    long fired = 0;
    int index = 0;
    for (int group = 0; group < 100; ++group) {
        tv::Node* holder = tv::Node::create();
        scene->addChild(holder, group % 7);
        decorate(holder, index++, fired);
        for (int i = 0; i < 99; ++i) {
            tv::Node* node = tv::Node::create();
            node->setPosition(static_cast<float>(i), static_cast<float>(group));
            holder->addChild(node, i % 3);
            decorate(node, index++, fired);
        }
    }
    director->step(0);  // drains the creation references
    for (auto _ : state) {
        director->step(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(fired);
    state.counters["nodes"] = index;
    state.counters["actions"] =
        static_cast<double>(director->actionManager()->totalRunningActions());
    state.counters["timers"] = static_cast<double>(director->scheduler()->timerCount());
    director->reset();
}
BENCHMARK(BM_DirectorStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

#pragma once

#include "platform/engine/Action.h"

namespace tv {

class ActionInterval;

// Restarts its action each time it ends, until stopped; the overshoot of a cycle carries into
// the next one.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    explicit RepeatForever(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override { return false; }

private:
    ActionInterval* m_inner = nullptr;
};

}  // namespace tv

#pragma once

#include "platform/engine/Ref.h"

namespace tv {

class Node;

// Something that changes a node over time. The action manager starts it on its target, steps
// it once per frame until it is done, then stops it. An action runs on one target at a time.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Starts (or restarts) the action on `target`.
    virtual void startWithTarget(Node* target);
    // Stopping detaches the target; a stopped action changes nothing more.
    virtual void stop();
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    // Applies progress `t` (0..1, possibly eased beyond) to the target.
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;

    Node* target() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }

protected:
    Node* m_target = nullptr;

private:
    int m_tag = kInvalidTag;
};

}  // namespace tv

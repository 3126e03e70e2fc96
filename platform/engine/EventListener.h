#pragma once

#include <cstdint>

#include "platform/engine/Ref.h"

namespace tv {

class Node;

// Base of the listener kinds. The dispatcher retains a listener while it is registered and
// calls it only while it is enabled and, when bound to a node, while that node runs.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard, Custom };

    Type type() const { return m_type; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool isRegistered() const { return m_registered; }
    // The node of a scene-graph listener, null otherwise.
    Node* sceneGraphNode() const { return m_node; }
    // 0 for scene-graph listeners.
    int fixedPriority() const { return m_fixedPriority; }

protected:
    explicit EventListener(Type type) : m_type(type) {}

private:
    friend class EventDispatcher;

    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    uint64_t m_arrival = 0;
};

}  // namespace tv

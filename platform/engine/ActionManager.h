#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Ref.h"

namespace tv {

class Action;
class Node;

// Runs the actions of every node, target by target in the order targets first got an action.
// Actions are retained while they run; targets are not (a dying node drops its actions).
// Actions may stop themselves, others or their target's whole work from inside a step.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts `action` on `target` at once; a paused target's actions wait for resumeTarget.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActions(const Node* target) const;
    size_t totalRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions;  // null where an action was removed during update
        bool paused = false;
    };

    Entry* findEntry(const Node* target) const;
    void detachAction(Entry& entry, size_t index);
    void stepEntry(Entry& entry, float dt);
    void purge();

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::unordered_map<const Node*, Entry*> m_index;
    bool m_updating = false;
    bool m_needsPurge = false;
};

}  // namespace tv

/*
 * Steps actions grouped by target. m_entries owns the groups and gives their order, m_index finds
 * a group by its target, and purge drops a group from both together. Removing an action empties
 * its slot at once, but slots and groups are erased only outside update, so its loops by index
 * survive steps that add or remove actions. The manager holds one reference per filled slot and
 * gives it up when the slot is emptied.
 */
#include "platform/engine/ActionManager.h"

#include <algorithm>

#include "platform/engine/Action.h"
#include "platform/engine/Log.h"

namespace tv {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        Log::error("ActionManager: an action needs an action and a target");
        return;
    }
    Entry* entry = findEntry(target);
    if (!entry) {
        auto created = std::make_unique<Entry>();
        created->target = target;
        entry = created.get();
        m_entries.push_back(std::move(created));
        m_index[target] = entry;
        entry->paused = paused;
    } else if (std::none_of(entry->actions.begin(), entry->actions.end(),
                            [](Action* held) { return held; })) {
        // A group whose slots were all emptied during the running update is still listed but
        // counts as new, so it takes the caller's flag. A group with live actions keeps its own
        // paused state.
        entry->paused = paused;
    }
    // Retained and stored before the start, so the action can already be found or removed from
    // inside startWithTarget.
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& entry : m_entries) {
        const auto found = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (found == entry->actions.end()) continue;
        detachAction(*entry, static_cast<size_t>(found - entry->actions.begin()));
        // Purging may erase from the vector this loop walks, so the method has to return right
        // after it.
        purge();
        return;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->tag() == tag) {
            // Only the first action with the tag goes; others that share it keep running.
            detachAction(*entry, i);
            break;
        }
    }
    purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    // The size is read again on each pass, so an action added to this target by a stop() in the
    // loop is removed too.
    for (size_t i = 0; i < entry->actions.size(); ++i) detachAction(*entry, i);
    purge();
}

void ActionManager::removeAllActions() {
    for (size_t e = 0; e < m_entries.size(); ++e) {
        Entry& entry = *m_entries[e];
        for (size_t i = 0; i < entry.actions.size(); ++i) detachAction(entry, i);
    }
    purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* entry = findEntry(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions) {
        if (action && action->tag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::numberOfRunningActions(const Node* target) const {
    const Entry* entry = findEntry(target);
    if (!entry) return 0;
    return static_cast<size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(),
                      [](const Action* action) { return action != nullptr; }));
}

size_t ActionManager::totalRunningActions() const {
    size_t total = 0;
    for (const auto& entry : m_entries) total += numberOfRunningActions(entry->target);
    return total;
}

// Without an entry nothing is remembered: the next addAction decides by its own argument whether
// the target starts paused.
void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = findEntry(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = findEntry(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    if (m_updating) {
        Log::error("ActionManager: update called from inside an update");
        return;
    }
    m_updating = true;
    // Targets that get their first action during this frame start stepping in the next one.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Each Entry has its own heap allocation, so this reference holds even if a step adds a
        // target and m_entries grows.
        Entry& entry = *m_entries[i];
        if (!entry.paused) stepEntry(entry, dt);
    }
    // Cleared before purge, which returns early while it is set.
    m_updating = false;
    purge();
}

ActionManager::Entry* ActionManager::findEntry(const Node* target) const {
    const auto found = m_index.find(target);
    return found == m_index.end() ? nullptr : found->second;
}

// Empties one slot and gives up its reference. If the step of A removes B from [A, B, C], the
// slots become [A, null, C], and C is still reached at index 2.
void ActionManager::detachAction(Entry& entry, size_t index) {
    Action* action = entry.actions[index];
    if (!action) return;
    // Slots are emptied, never erased here, so indexes of a running update stay valid.
    entry.actions[index] = nullptr;
    m_needsPurge = true;
    // The slot is already null here, so a removal made from inside stop() cannot release the
    // action twice.
    action->stop();
    action->release();
}

void ActionManager::stepEntry(Entry& entry, float dt) {
    // The count is fixed up front, so actions added to this target by a step wait for the next
    // frame. The paused flag is checked before each action, so a step that pauses its target holds
    // back the rest.
    const size_t count = entry.actions.size();
    for (size_t i = 0; i < count && !entry.paused; ++i) {
        Action* action = entry.actions[i];
        if (!action) continue;
        // Alive for the whole step even if it removes itself or its target's actions.
        action->retain();
        action->step(dt);
        // If the step removed the action, its slot is already null and there is nothing left to
        // detach.
        if (entry.actions[i] == action && action->isDone()) detachAction(entry, i);
        action->release();
    }
}

void ActionManager::purge() {
    if (m_updating || !m_needsPurge) return;
    m_needsPurge = false;
    for (auto& entry : m_entries) std::erase(entry->actions, nullptr);
    std::erase_if(m_entries, [this](const std::unique_ptr<Entry>& entry) {
        if (!entry->actions.empty()) return false;
        // Erased together with the entry, or findEntry would return a dangling pointer.
        m_index.erase(entry->target);
        return true;
    });
}

}  // namespace tv

/*
 * Keeps the named layers under one root node and moves nodes on and off them. Init must succeed
 * before nodes can be added, as it creates the layers and schedules the update that empties the
 * release list. Removed nodes are detached at once but keep a reference in that list until the
 * update runs.
 */
#include "app/LayerManger.h"

#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scheduler.h"

namespace {

LayerManger*& instanceSlot() {
    static LayerManger* instance = nullptr;
    return instance;
}

// Bottom to top: later layers draw above earlier ones.
constexpr const char* kLayerOrder[] = {LayerManger::kMain, LayerManger::kMenu, LayerManger::kPanel,
                                       LayerManger::kNotice};

}  // namespace

LayerManger* LayerManger::getInstance() {
    LayerManger*& instance = instanceSlot();
    if (!instance) {
        instance = new LayerManger();
        tv::ProcessState::created("LayerManger", &LayerManger::release);
    }
    return instance;
}

void LayerManger::release() {
    LayerManger* instance = instanceSlot();
    // Cleared first, so code reached from the destructor cannot get the dying instance.
    instanceSlot() = nullptr;
    delete instance;
}

LayerManger::~LayerManger() {
    if (m_scheduler) {
        // The scheduled lambda captures this, so it has to be unscheduled before the object goes.
        // The null checks cover an instance whose init never succeeded.
        m_scheduler->unscheduleUpdate(m_updateOwner);
        m_scheduler->release();
    }
    if (m_updateOwner) m_updateOwner->release();
    for (auto& [name, layer] : m_layers) layer->release();
    m_layers.clear();
    if (m_root) m_root->release();
    removeList();
}

bool LayerManger::init(tv::Node* root) {
    if (!root) {
        tv::Log::error("LayerManger: no root node to put the layers on");
        return false;
    }
    // A set root marks a finished init; a second run would overwrite the retained pointers without
    // releasing them.
    if (m_root) {
        tv::Log::error("LayerManger: layers already created");
        return false;
    }
    m_scheduler = tv::Director::getInstance()->scheduler();
    m_scheduler->retain();
    // Serves as the key under which the update is scheduled and later unscheduled.
    m_updateOwner = new tv::Ref();
    m_scheduler->scheduleUpdate(m_updateOwner, 0, [this](float) { removeList(); });
    m_root = root;
    m_root->retain();
    for (const char* name : kLayerOrder) {
        tv::Layer* layer = tv::Layer::create();
        // The map stores plain pointers, so this reference keeps the layer valid even if the root
        // drops it.
        layer->retain();
        layer->setName(name);
        m_root->addChild(layer);
        m_layers[name] = layer;
    }
    // The map holds one entry per distinct name, so two equal names in the order list would make
    // this false.
    return m_layers.size() == std::size(kLayerOrder);
}

tv::Layer* LayerManger::getLayer(const std::string& name) const {
    const auto found = m_layers.find(name);
    return found == m_layers.end() ? nullptr : found->second;
}

void LayerManger::setLayerVisible(const std::string& name, bool visible) {
    if (tv::Layer* layer = getLayer(name)) layer->setVisible(visible);
}

bool LayerManger::addNodeToLayer(tv::Node* node, const std::string& name) {
    tv::Layer* layer = getLayer(name);
    if (!layer || !node) return false;
    if (node->parent() == layer) return true;
    layer->addChild(node);
    // Checks the parent again, so the result tells where the node really is.
    return node->parent() == layer;
}

bool LayerManger::removeNodeFromLayer(tv::Node* node, const std::string& name) {
    tv::Layer* layer = getLayer(name);
    if (!layer || !node || node->parent() != layer) return false;
    // Retained before removeChild, which may drop the last other reference. A view can therefore
    // take itself off a layer inside its own handler and still return through live code.
    node->retain();
    m_pendingRelease.push_back(node);
    layer->removeChild(node, true);
    return true;
}

void LayerManger::removeList() {
    // Releasing may destroy a view whose destructor takes more nodes off layers.
    std::vector<tv::Node*> pending;
    // Nodes added during the loop go into the emptied member list and wait for the next call, so
    // the vector being walked never changes.
    pending.swap(m_pendingRelease);
    for (tv::Node* node : pending) node->release();
}

#pragma once

#include <map>
#include <string>
#include <vector>

namespace tv {
class Layer;
class Node;
class Ref;
class Scheduler;
}  // namespace tv

// The four named layers stacked on the main scene, and the only way views and message boxes
// go on screen or come off it. A node taken off a layer stays alive until the next frame, so a
// handler that removes its own view keeps running safely.
class LayerManger {
public:
    static constexpr const char* kMain = "layer_main";
    static constexpr const char* kMenu = "layer_menu";
    static constexpr const char* kPanel = "layer_panel";
    static constexpr const char* kNotice = "layer_notice";

    static LayerManger* getInstance();
    // Destroys the manager; a null instance is left behind.
    static void release();

    // Creates the four layers on `root` (bottom to top: main, menu, panel, notice) and starts
    // the per-frame release. False when the root is null or the manager was set up already.
    bool init(tv::Node* root);

    tv::Layer* getLayer(const std::string& name) const;
    void setLayerVisible(const std::string& name, bool visible);
    // False when no layer has that name; a node already on the layer stays where it is.
    bool addNodeToLayer(tv::Node* node, const std::string& name);
    // The node leaves the scene inside this call and is released during the next frame.
    // False when no layer has that name or the node is not a child of that layer.
    bool removeNodeFromLayer(tv::Node* node, const std::string& name);
    // Releases the nodes taken off layers since the last call.
    void removeList();

    size_t pendingReleaseCount() const { return m_pendingRelease.size(); }

private:
    LayerManger() = default;
    ~LayerManger();
    LayerManger(const LayerManger&) = delete;
    LayerManger& operator=(const LayerManger&) = delete;

    tv::Scheduler* m_scheduler = nullptr;
    tv::Node* m_root = nullptr;
    std::map<std::string, tv::Layer*> m_layers;
    std::vector<tv::Node*> m_pendingRelease;
    // Owner of the per-frame update in the scheduler (which keys work by engine object).
    tv::Ref* m_updateOwner = nullptr;
};

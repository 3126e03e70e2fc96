#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPicture.h"

namespace tv {

// Absolute keeps the children where they are put; Relative places them by their relative
// parameters; Vertical stacks them top to bottom and Horizontal left to right, in child order,
// by their linear parameters.
enum class LayoutType { Absolute, Relative, Vertical, Horizontal };

// A panel: lays out its children, draws an optional background colour and picture under them and
// may clip them to its box. Whenever its size, its layout type, a child's size or layout
// parameter, or its set of children changes, it marks itself for layout and lays out once, when
// it is drawn or when a child's place is read or set, so building a long list stays linear.
class Layout : public Widget {
public:
    static Layout* create();
    Layout();
    ~Layout() override;

    // Virtual so containers with an inner panel can pass the type on to it.
    virtual void setLayoutType(LayoutType type);
    virtual LayoutType layoutType() const { return m_layoutType; }

    void setBackgroundColorEnabled(bool enabled) { m_backgroundColorEnabled = enabled; }
    bool isBackgroundColorEnabled() const { return m_backgroundColorEnabled; }
    void setBackgroundColor(Color3B color) { m_backgroundColor = color; }
    Color3B backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColorOpacity(uint8_t opacity) { m_backgroundColorOpacity = opacity; }
    uint8_t backgroundColorOpacity() const { return m_backgroundColorOpacity; }

    // The picture is stretched over the panel, or drawn as nine slices with cap insets.
    // An empty name removes it.
    void setBackgroundImage(const std::string& name);
    const std::string& backgroundImage() const { return m_background.name(); }
    const WidgetPicture& backgroundPicture() const { return m_background; }
    void setBackgroundImageScale9Enabled(bool enabled) { m_background.setScale9Enabled(enabled); }
    bool isBackgroundImageScale9Enabled() const { return m_background.isScale9Enabled(); }
    void setBackgroundImageCapInsets(const Rect& insets) { m_background.setCapInsets(insets); }
    const Rect& backgroundImageCapInsets() const { return m_background.capInsets(); }

    void setClippingEnabled(bool enabled) { m_clippingEnabled = enabled; }
    bool isClippingEnabled() const override { return m_clippingEnabled; }

    // Lays the children out now (the panel does it by itself after the changes listed above).
    void doLayout();
    // Marks the panel for layout (nothing for an absolute panel).
    void requestLayout();
    bool isLayoutPending() const { return isChildPlacementPending(); }
    // How often a child left the panel; lets an owner notice removals behind its back.
    uint64_t childRemovalCount() const { return m_childRemovals; }

    // Adding or removing a child lays the panel out again.
    void addChild(Node* child, int z = 0) override;
    void addChild(Node* child, int z, const std::string& name) override;
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    void draw(Canvas& canvas, const AffineTransform& world, float opacity) override;
    // Clips the panel's subtree to its box when clipping is on.
    void visit(Canvas& canvas, const AffineTransform& parentWorld, float parentOpacity) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void onSizeChanged() override;
    void placeChildren() override;

private:
    void layoutLinear(bool vertical);

    LayoutType m_layoutType = LayoutType::Absolute;
    bool m_backgroundColorEnabled = false;
    Color3B m_backgroundColor{255, 255, 255};
    uint8_t m_backgroundColorOpacity = 255;
    WidgetPicture m_background;
    bool m_clippingEnabled = false;
    bool m_layingOut = false;
    uint64_t m_childRemovals = 0;
};

}  // namespace tv

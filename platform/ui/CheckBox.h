#pragma once

#include <functional>
#include <string>

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPicture.h"

namespace tv {

enum class CheckBoxEventType { Selected, Unselected };

// A box that a tap selects or unselects; the cross is drawn over the background while selected.
// The selected background shows while pressed, the disabled pictures while not bright.
class CheckBox : public Widget {
public:
    using EventCallback = std::function<void(CheckBox* sender, CheckBoxEventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& cross);
    CheckBox();

    void loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled);
    void loadTextureBackground(const std::string& name);
    void loadTextureBackgroundSelected(const std::string& name) { m_backgroundSelected.load(name); }
    void loadTextureCross(const std::string& name) { m_cross.load(name); }
    void loadTextureBackgroundDisabled(const std::string& name) { m_backgroundDisabled.load(name); }
    void loadTextureCrossDisabled(const std::string& name) { m_crossDisabled.load(name); }
    const WidgetPicture& backgroundPicture() const { return m_background; }
    const WidgetPicture& backgroundSelectedPicture() const { return m_backgroundSelected; }
    const WidgetPicture& crossPicture() const { return m_cross; }
    const WidgetPicture& backgroundDisabledPicture() const { return m_backgroundDisabled; }
    const WidgetPicture& crossDisabledPicture() const { return m_crossDisabled; }

    // Setting the state by code calls no callback.
    void setSelected(bool selected) { m_selected = selected; }
    bool isSelected() const { return m_selected; }
    // One callback; a new one replaces the old.
    void addEventListener(EventCallback callback) { m_eventCallback = std::move(callback); }

    Size contentNaturalSize() const override { return m_background.naturalSize(); }
    void draw(Canvas& canvas, const AffineTransform& world, float opacity) override;

protected:
    void onClick() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    WidgetPicture m_background;
    WidgetPicture m_backgroundSelected;
    WidgetPicture m_cross;
    WidgetPicture m_backgroundDisabled;
    WidgetPicture m_crossDisabled;
    bool m_selected = false;
    EventCallback m_eventCallback;
};

}  // namespace tv

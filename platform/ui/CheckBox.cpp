/*
 * Draws a two-state box and flips its state on a click. Drawing chooses one background and, while
 * selected, one cross, falling back to the normal picture when a variant has no name. The normal
 * background also gives the widget its natural size.
 */
#include "platform/ui/CheckBox.h"

#include "platform/engine/RefPtr.h"

namespace tv {

CheckBox* CheckBox::create() {
    auto* box = new CheckBox();
    box->autorelease();
    return box;
}

CheckBox* CheckBox::create(const std::string& background, const std::string& cross) {
    CheckBox* box = create();
    box->loadTextures(background, "", cross, "", "");
    return box;
}

CheckBox::CheckBox() { setTouchEnabled(true); }

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled) {
    loadTextureBackground(background);
    loadTextureBackgroundSelected(backgroundSelected);
    loadTextureCross(cross);
    loadTextureBackgroundDisabled(backgroundDisabled);
    loadTextureCrossDisabled(crossDisabled);
}

void CheckBox::loadTextureBackground(const std::string& name) {
    m_background.load(name);
    // Only this picture feeds contentNaturalSize, so the other loaders have no size to update.
    updateSizeFromContent();
}

// The state flips before the callback, so a listener calling isSelected sees the new value. The
// box is retained and the callback copied because the listener may release the box or install
// another listener while it runs.
void CheckBox::onClick() {
    m_selected = !m_selected;
    RefPtr<CheckBox> keepAlive(this);
    const EventCallback callback = m_eventCallback;
    if (callback)
        callback(this, m_selected ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
}

void CheckBox::draw(Canvas& canvas, const AffineTransform& world, float opacity) {
    const Rect box(0, 0, contentSize().width, contentSize().height);
    const WidgetPicture* background = &m_background;
    if (!isBright() && !m_backgroundDisabled.name().empty()) background = &m_backgroundDisabled;
    // Highlighting counts only while bright, so a box that is not bright never shows its pressed
    // background.
    if (isBright() && isHighlighted() && !m_backgroundSelected.name().empty()) {
        background = &m_backgroundSelected;
    }
    background->draw(canvas, world, box, color(), opacity);
    if (!m_selected) return;
    const WidgetPicture* cross = &m_cross;
    if (!isBright() && !m_crossDisabled.name().empty()) cross = &m_crossDisabled;
    cross->draw(canvas, world, box, color(), opacity);
}

Widget* CheckBox::createCloneInstance() const { return CheckBox::create(); }

// A model of another type contributes only its Widget properties. The selected state is copied
// directly, without a callback, and the clone shares the model's listener, which receives the
// clone as sender when that is clicked.
void CheckBox::copySpecialProperties(const Widget& model) {
    Widget::copySpecialProperties(model);
    const auto* box = dynamic_cast<const CheckBox*>(&model);
    if (!box) return;
    m_background = box->m_background;
    m_backgroundSelected = box->m_backgroundSelected;
    m_cross = box->m_cross;
    m_backgroundDisabled = box->m_backgroundDisabled;
    m_crossDisabled = box->m_crossDisabled;
    m_selected = box->m_selected;
    m_eventCallback = box->m_eventCallback;
}

}  // namespace tv

/*
 * Loads the button's pictures, picks one by the widget's state and draws it with the title on top.
 * The normal picture also gives the natural size, so loading it refreshes the widget's size.
 * Cloning makes an empty button first and then copies the pictures and title into it.
 */
#include "platform/ui/Button.h"

namespace tv {

Button* Button::create() {
    auto* button = new Button();
    button->autorelease();
    return button;
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled) {
    Button* button = create();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

Button::Button() {
    m_titleStyle.hAlign = TextHAlign::Center;
    m_titleStyle.vAlign = TextVAlign::Center;
    setTouchEnabled(true);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& name) {
    m_normal.load(name);
    updateSizeFromContent();
}

void Button::setScale9Enabled(bool enabled) {
    m_normal.setScale9Enabled(enabled);
    m_pressed.setScale9Enabled(enabled);
    m_disabled.setScale9Enabled(enabled);
}

void Button::setCapInsets(const Rect& insets) {
    m_normal.setCapInsets(insets);
    m_pressed.setCapInsets(insets);
    m_disabled.setCapInsets(insets);
}

// Brightness is tested first: a highlighted button that is not bright and has no disabled picture
// shows the normal one, not the pressed one.
const WidgetPicture& Button::currentPicture() const {
    if (!isBright() && !m_disabled.name().empty()) return m_disabled;
    if (isBright() && isHighlighted() && !m_pressed.name().empty()) return m_pressed;
    return m_normal;
}

void Button::draw(Canvas& canvas, const AffineTransform& world, float opacity) {
    const Rect box(0, 0, contentSize().width, contentSize().height);
    currentPicture().draw(canvas, world, box, color(), opacity);
    if (m_titleText.empty()) return;
    // The style is copied because its area follows the current content size; the stored style
    // stays as the setters left it. With the area equal to the box, the alignment works against
    // the whole button.
    TextStyle style = m_titleStyle;
    style.area = box.size;
    canvas.drawText(world, m_titleText, style, box, opacity);
}

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copySpecialProperties(const Widget& model) {
    Widget::copySpecialProperties(model);
    const auto* button = dynamic_cast<const Button*>(&model);
    // A model that is not a button passes on just what the base class copies.
    if (!button) return;
    m_normal = button->m_normal;
    m_pressed = button->m_pressed;
    m_disabled = button->m_disabled;
    m_titleText = button->m_titleText;
    m_titleStyle = button->m_titleStyle;
}

}  // namespace tv

/*
 * Holds the text, placeholder and style of an input field, edits the text on calls from the input
 * method and leaves showing it to a renderer child. A click attaches the field, or the one its
 * redirects lead to, through ImeDispatcher. Each edit then runs in a fixed order: the renderer is
 * told, the text changes, the size is updated and the listener is called. The renderer may be
 * null, so it is checked before each use.
 */
#include "platform/ui/TextField.h"

#include <algorithm>

#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/TextFieldRenderer.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/Utf8.h"

namespace tv {

namespace {

uint8_t tint(uint8_t value, uint8_t by) { return static_cast<uint8_t>(value * by / 255); }

Color3B tinted(Color3B color, Color3B by) {
    return {tint(color.r, by.r), tint(color.g, by.g), tint(color.b, by.b)};
}

}  // namespace

TextField* TextField::create() {
    auto* field = new TextField();
    field->initRenderer();
    field->autorelease();
    return field;
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName,
                             float fontSize) {
    TextField* field = create();
    field->m_style.fontName = fontName;
    field->m_style.fontSize = fontSize;
    field->setPlaceholder(placeholder);
    return field;
}

TextField::TextField() { setTouchEnabled(true); }

// The dispatcher and the renderer both hold plain references back to the field, which must be
// cleared before it is gone; the renderer could outlive it if someone else retains it.
TextField::~TextField() {
    ImeDispatcher::getInstance()->forget(this);
    if (m_renderer) m_renderer->m_owner = nullptr;
}

// Calling it again does nothing, so a field gets one renderer at most.
void TextField::initRenderer() {
    if (m_renderer) return;
    m_renderer = createRenderer();
    if (!m_renderer) return;
    m_renderer->m_owner = this;
    Node::addChild(m_renderer, -1);
    placeRenderer();
}

TextFieldRenderer* TextField::createRenderer() { return TextFieldRenderer::create(this); }

void TextField::placeRenderer() {
    if (!m_renderer) return;
    const Size& size = contentSize();
    m_renderer->setContentSize(size);
    m_renderer->setPosition(Vec2(size.width / 2, size.height / 2));
}

void TextField::onSizeChanged() { placeRenderer(); }

// --- text

void TextField::setString(const std::string& text) {
    // The limit counts characters, not bytes, so a cut cannot split one: with a maximum of 3,
    // "héllo" becomes "hél". Text set by code fires no event.
    if (m_maxLengthEnabled && Utf8::length(text) > static_cast<size_t>(m_maxLength)) {
        m_text = std::string(Utf8::prefix(text, static_cast<size_t>(m_maxLength)));
    } else {
        m_text = text;
    }
    updateSizeFromContent();
}

size_t TextField::getStringLength() const { return Utf8::length(m_text); }

void TextField::setPlaceholder(const std::string& placeholder) {
    m_placeholder = placeholder;
    updateSizeFromContent();
}

void TextField::setFontName(const std::string& name) {
    m_style.fontName = name;
    updateSizeFromContent();
}

void TextField::setFontSize(float size) {
    m_style.fontSize = size;
    updateSizeFromContent();
}

void TextField::setTextAreaSize(const Size& size) {
    m_style.area = size;
    updateSizeFromContent();
}

void TextField::setPasswordEnabled(bool enabled) {
    m_passwordEnabled = enabled;
    updateSizeFromContent();
}

void TextField::setPasswordStyleText(const std::string& style) {
    // An empty style keeps the current mask. Only the first character is used, because
    // displayedText repeats it once per character.
    if (style.empty()) return;
    m_passwordStyle = std::string(Utf8::prefix(style, 1));
    updateSizeFromContent();
}

// The placeholder is shown unmasked even in password mode. With "*" as the mask, "abc" shows as
// "***".
std::string TextField::displayedText() const {
    if (m_text.empty()) return m_placeholder;
    if (!m_passwordEnabled) return m_text;
    std::string mask;
    const size_t length = Utf8::length(m_text);
    mask.reserve(length * m_passwordStyle.size());
    for (size_t i = 0; i < length; ++i) mask += m_passwordStyle;
    return mask;
}

TextStyle TextField::displayedStyle() const {
    TextStyle style = m_style;
    style.color = tinted(isShowingPlaceholder() ? m_placeholderColor : m_style.color, color());
    const bool hasArea = style.area.width > 0 || style.area.height > 0;
    if (!hasArea && !isAdaptSizeToContent()) style.area = contentSize();
    return style;
}

Size TextField::contentNaturalSize() const {
    if (m_style.area.width > 0 && m_style.area.height > 0) return m_style.area;
    // Measures what is shown, mask or placeholder included, so changing either can resize the
    // field.
    return TextMeasurer::measure(displayedText(), m_style);
}

// --- input method

bool TextField::attachWithIme() {
    // Follows the redirects to the last field, which becomes the attached one; this field then
    // does not count as attached. The walk ends because setAttachRedirect refuses loops.
    TextField* target = this;
    while (target->m_redirect) target = target->m_redirect.get();
    return ImeDispatcher::getInstance()->attach(target);
}

// Unlike attaching, this does not follow redirects: it names this field itself.
void TextField::detachWithIme() { ImeDispatcher::getInstance()->detach(this); }

bool TextField::isAttachedWithIme() const {
    return ImeDispatcher::getInstance()->attachedField() == this;
}

bool TextField::setAttachRedirect(TextField* target) {
    // If A already redirects to B, giving B the target A reaches B again and is refused, keeping
    // B's old redirect. Null skips the loop and clears the redirect.
    for (const TextField* field = target; field; field = field->m_redirect.get()) {
        if (field == this) return false;
    }
    m_redirect.reset(target);
    return true;
}

bool TextField::imeInsertText(const std::string& utf8) {
    // Listeners run inside insertPiece and may release the field, which is still used afterwards.
    RefPtr<TextField> keepAlive(this);
    const std::string clean = Utf8::sanitize(utf8);
    // The return key ends the input: what comes before it is typed, then the keyboard closes.
    const size_t end = clean.find_first_of("\r\n");
    // "ab\ncd" types "ab" and drops "cd". A lone return types nothing and gives false, yet still
    // closes the keyboard.
    const bool inserted = insertPiece(clean.substr(0, end));
    // Asked only now, as a listener may already have detached the field.
    if (end != std::string::npos && isAttachedWithIme()) detachWithIme();
    return inserted;
}

bool TextField::insertPiece(std::string piece) {
    if (piece.empty()) return false;
    if (m_maxLengthEnabled) {
        const size_t length = Utf8::length(m_text);
        const auto maximum = static_cast<size_t>(m_maxLength);
        // Leaving here also keeps the unsigned subtraction below from wrapping. With 3 characters
        // held and a maximum of 5, a piece of 4 is cut to 2.
        if (length >= maximum) return false;
        piece = std::string(Utf8::prefix(piece, maximum - length));
    }
    // Called before the text grows, so the renderer still finds the old text in the field.
    if (m_renderer) m_renderer->onInsertText(piece);
    m_text += piece;
    updateSizeFromContent();
    fireEvent(TextFieldEventType::InsertText);
    return true;
}

bool TextField::imeDeleteBackward() {
    if (m_text.empty()) return false;
    RefPtr<TextField> keepAlive(this);
    const size_t start = Utf8::lastCharacterStart(m_text);
    // The renderer receives the whole last character, which may be several bytes, while the text
    // still contains it.
    if (m_renderer) m_renderer->onDeleteBackward(m_text.substr(start));
    // The renderer ran in between; should it have shortened the text, the limit keeps erase from
    // throwing.
    m_text.erase(std::min(start, m_text.size()));
    updateSizeFromContent();
    fireEvent(TextFieldEventType::DeleteBackward);
    return true;
}

void TextField::didAttachWithIme() {
    if (m_renderer) m_renderer->onAttachWithIme();
    fireEvent(TextFieldEventType::AttachWithIme);
}

void TextField::didDetachWithIme() {
    if (m_renderer) m_renderer->onDetachWithIme();
    fireEvent(TextFieldEventType::DetachWithIme);
}

// The listener may replace itself or release the field while it runs, so a copy is called and the
// field is retained.
void TextField::fireEvent(TextFieldEventType type) {
    RefPtr<TextField> keepAlive(this);
    const EventCallback callback = m_eventCallback;
    if (callback) callback(this, type);
}

// --- touches and life

bool TextField::onTouchBegan(Touch* touch, Event* event) {
    // Widget decides first. A second finger it turns down while the field still holds another does
    // not count as a touch elsewhere.
    const bool claimed = Widget::onTouchBegan(touch, event);
    // A touch elsewhere closes the keyboard of a visible field; a hidden field fed through
    // redirects keeps it, or every tap on its boxes would close and reopen the keyboard.
    if (!claimed && !isHoldingTouch() && isAttachedWithIme() && isAncestorsVisible()) {
        detachWithIme();
    }
    return claimed;
}

void TextField::onClick() { attachWithIme(); }

void TextField::onExit() {
    // Detaches only if this field is the attached one, so leaving the scene does not close another
    // field's keyboard.
    if (isAttachedWithIme()) detachWithIme();
    Widget::onExit();
}

// --- cloning

Widget* TextField::createCloneInstance() const { return TextField::create(); }

// The redirect is not copied, so a click on a clone attaches the clone itself. The text is
// assigned directly, with its limit copied alongside, and fires no event.
void TextField::copySpecialProperties(const Widget& model) {
    Widget::copySpecialProperties(model);
    const auto* field = dynamic_cast<const TextField*>(&model);
    if (!field) return;
    m_style = field->m_style;
    m_placeholderColor = field->m_placeholderColor;
    m_maxLengthEnabled = field->m_maxLengthEnabled;
    m_maxLength = field->m_maxLength;
    m_passwordEnabled = field->m_passwordEnabled;
    m_passwordStyle = field->m_passwordStyle;
    m_placeholder = field->m_placeholder;
    m_text = field->m_text;
    m_eventCallback = field->m_eventCallback;
    // Comes last, because the size depends on the text, style and password settings copied above.
    updateSizeFromContent();
}

}  // namespace tv

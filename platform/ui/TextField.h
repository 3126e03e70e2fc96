#pragma once

#include <functional>
#include <string>

#include "platform/engine/Canvas.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Widget.h"

namespace tv {

class TextFieldRenderer;

enum class TextFieldEventType { AttachWithIme, DetachWithIme, InsertText, DeleteBackward };

// A one-line text input fed by the input method (ImeDispatcher). A tap on the field (a touch
// that ends on it, not taken over by a scroll view) attaches it; a touch that begins elsewhere
// and reaches the field detaches it while the field is visible. Events are delivered at once,
// in the order things happen, so no detach is ever left pending.
//
// Lengths are UTF-8 characters (see Utf8). With the maximum length switched on, typed text
// beyond it is refused and a piece that only partly fits is cut at a character boundary;
// setString cuts too. In password mode every character is drawn as the style character while
// the text itself is kept.
class TextField : public Widget {
public:
    using EventCallback = std::function<void(TextField* sender, TextFieldEventType type)>;

    static constexpr Color3B kPlaceholderGrey{153, 153, 153};

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName,
                             float fontSize);
    ~TextField() override;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    size_t getStringLength() const;
    void setPlaceholder(const std::string& placeholder);
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholderColor(Color3B color) { m_placeholderColor = color; }
    Color3B placeholderColor() const { return m_placeholderColor; }

    void setFontName(const std::string& name);
    const std::string& fontName() const { return m_style.fontName; }
    void setFontSize(float size);
    float fontSize() const { return m_style.fontSize; }
    void setTextColor(Color3B color) { m_style.color = color; }
    Color3B textColor() const { return m_style.color; }
    // Zero: the field's own size.
    void setTextAreaSize(const Size& size);
    const Size& textAreaSize() const { return m_style.area; }
    void setTextHorizontalAlignment(TextHAlign align) { m_style.hAlign = align; }
    TextHAlign textHorizontalAlignment() const { return m_style.hAlign; }
    void setTextVerticalAlignment(TextVAlign align) { m_style.vAlign = align; }
    TextVAlign textVerticalAlignment() const { return m_style.vAlign; }

    void setMaxLengthEnabled(bool enabled) { m_maxLengthEnabled = enabled; }
    bool isMaxLengthEnabled() const { return m_maxLengthEnabled; }
    void setMaxLength(int length) { m_maxLength = length < 0 ? 0 : length; }
    int getMaxLength() const { return m_maxLength; }

    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return m_passwordEnabled; }
    // The first character of `style` masks each character; an empty text keeps the current one.
    void setPasswordStyleText(const std::string& style);
    const std::string& passwordStyleText() const { return m_passwordStyle; }

    // What is drawn: the placeholder while the text is empty, else the text or its mask.
    std::string displayedText() const;
    bool isShowingPlaceholder() const { return m_text.empty(); }
    // The style the displayed text is drawn in: placeholder grey or the text colour, tinted by
    // the node colour, laid out in the text area or the field's box.
    TextStyle displayedStyle() const;

    // Attaches the end of the redirect chain (this field when there is none). False when a
    // request made from an IME event overtook this one.
    bool attachWithIme();
    void detachWithIme();
    bool isAttachedWithIme() const;
    // While set, attaching this field attaches `target` instead (hidden fields included); the
    // target is kept alive. A target whose own chain leads back here is refused (false).
    bool setAttachRedirect(TextField* target);
    TextField* attachRedirect() const { return m_redirect.get(); }

    // One listener; setting another replaces it.
    void addEventListener(EventCallback callback) { m_eventCallback = std::move(callback); }

    TextFieldRenderer* renderer() const { return m_renderer; }

    // The text area when set, else the measured size of the displayed text.
    Size contentNaturalSize() const override;
    void onExit() override;

protected:
    TextField();
    // Subclasses' create() call this once after construction, like TextField::create does.
    void initRenderer();
    // The renderer the field draws with (autoreleased); subclasses replace it.
    virtual TextFieldRenderer* createRenderer();

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onClick() override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    friend class ImeDispatcher;

    bool imeInsertText(const std::string& utf8);
    bool imeDeleteBackward();
    bool insertPiece(std::string piece);
    void didAttachWithIme();
    void didDetachWithIme();
    void fireEvent(TextFieldEventType type);
    void placeRenderer();

    std::string m_text;
    std::string m_placeholder;
    TextStyle m_style;
    Color3B m_placeholderColor = kPlaceholderGrey;
    bool m_maxLengthEnabled = false;
    int m_maxLength = 0;
    bool m_passwordEnabled = false;
    std::string m_passwordStyle = "*";
    RefPtr<TextField> m_redirect;
    EventCallback m_eventCallback;
    TextFieldRenderer* m_renderer = nullptr;
};

}  // namespace tv

#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace tv {

class TextField;

// Draws a text field's text and hears its keyboard moments. The field makes one through its
// createRenderer() and keeps it as a child of its own (not a widget, so never cloned), placed at
// the field's centre with the field's size. Subclasses draw differently or add their own nodes
// to the owner, e.g. a cursor.
class TextFieldRenderer : public Node {
public:
    static TextFieldRenderer* create(TextField* owner);
    explicit TextFieldRenderer(TextField* owner);

    // The field that owns the renderer; null once the field is gone.
    TextField* owner() const { return m_owner; }

    // Draws the owner's displayed text (the placeholder, masked text or text) over its box.
    void draw(Canvas& canvas, const AffineTransform& world, float opacity) override;

    // Keyboard moments. Attach and detach come after the field's state changed, before its
    // listener hears of it. Insert and delete come before the text changes, with the piece that
    // is about to be inserted (already cut to the maximum length) or removed.
    virtual void onAttachWithIme() {}
    virtual void onDetachWithIme() {}
    virtual void onInsertText(const std::string& piece) { (void)piece; }
    virtual void onDeleteBackward(const std::string& piece) { (void)piece; }

private:
    friend class TextField;

    TextField* m_owner = nullptr;
};

}  // namespace tv

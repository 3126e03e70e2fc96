#pragma once

#include <string>
#include <vector>

#include "platform/engine/RefPtr.h"
#include "platform/ui/TextField.h"

namespace tv {
class Node;
}  // namespace tv

// A pay password typed into a row of six one-character boxes: a tap on any box gives the
// keyboard (numeric, asked of the host) to one hidden field of at most six characters, and box i
// shows character i of its text as "*".
class PasswordBoxes {
public:
    static constexpr int kLength = 6;
    static constexpr float kBoxFontSize = 48;
    static constexpr const char* kMask = "*";

    // The boxes in order; the hidden field joins `root`.
    void bind(const std::vector<tv::TextField*>& boxes, tv::Node* root);
    // The boxes' characters joined in order.
    std::string text() const;
    tv::TextField* hiddenField() const { return m_hidden.get(); }
    const std::vector<tv::RefPtr<tv::TextField>>& boxes() const { return m_boxes; }

private:
    void onHiddenEvent(tv::TextFieldEventType type);
    void showHiddenText();

    std::vector<tv::RefPtr<tv::TextField>> m_boxes;
    tv::RefPtr<tv::TextField> m_hidden;
};

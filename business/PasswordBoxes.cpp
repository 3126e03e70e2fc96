/*
 * Spreads what is typed into one hidden text field over a row of visible boxes. bind() sets up the
 * hidden field and redirects each box's keyboard attachment to it. Its insert and delete events
 * then run showHiddenText(), which rewrites the boxes. text() reads the boxes back, so it follows
 * the last such event.
 */
#include "business/PasswordBoxes.h"

#include "app/ApiDelegate.h"
#include "app/InputCtrl.h"
#include "platform/engine/Node.h"
#include "platform/ui/Utf8.h"

void PasswordBoxes::bind(const std::vector<tv::TextField*>& boxes, tv::Node* root) {
    m_hidden = tv::TextField::create();
    m_hidden->setVisible(false);
    m_hidden->setMaxLengthEnabled(true);
    m_hidden->setMaxLength(kLength);
    m_hidden->setString("");
    m_hidden->addEventListener(
        [this](tv::TextField*, tv::TextFieldEventType type) { onHiddenEvent(type); });
    if (root) root->addChild(m_hidden.get());
    m_boxes.clear();
    for (tv::TextField* box : boxes) {
        // A null box is skipped, so the boxes after it move up one place and show earlier
        // characters.
        if (!box) continue;
        box->setString("");
        box->setPlaceholder("");
        box->setMaxLengthEnabled(true);
        box->setMaxLength(1);
        box->setPasswordEnabled(true);
        box->setPasswordStyleText(kMask);
        box->setTextHorizontalAlignment(tv::TextHAlign::Center);
        box->setTextVerticalAlignment(tv::TextVAlign::Center);
        box->setFontSize(kBoxFontSize);
        box->setAttachRedirect(m_hidden.get());
        m_boxes.emplace_back(box);
    }
}

std::string PasswordBoxes::text() const {
    std::string joined;
    for (const auto& box : m_boxes) joined += box->getString();
    return joined;
}

void PasswordBoxes::onHiddenEvent(tv::TextFieldEventType type) {
    switch (type) {
        case tv::TextFieldEventType::AttachWithIme:
            ApiDelegate::getInstance()->setIMEInputType(InputCtrl::kKeyboardNumeric);
            break;
        case tv::TextFieldEventType::InsertText:
        case tv::TextFieldEventType::DeleteBackward:
            showHiddenText();
            break;
        case tv::TextFieldEventType::DetachWithIme:
            break;
    }
}

void PasswordBoxes::showHiddenText() {
    const std::string& typed = m_hidden->getString();
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        // The character at i is what the longer prefix adds to the shorter one. With "123" and i =
        // 1 the prefixes are "1" and "12", which leaves "2".
        const std::string_view before = tv::Utf8::prefix(typed, i);
        const std::string_view through = tv::Utf8::prefix(typed, i + 1);
        m_boxes[i]->setString(std::string(through.substr(before.size())));
    }
}

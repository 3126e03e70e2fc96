/*
 * Keeps the typed password in one hidden field and treats the visible boxes as a copy of it. A tap
 * on a box attaches the hidden field, whose insert and delete events call mirror() to rewrite the
 * boxes, and text() reads the boxes back. The constructor wires the field and boxes together, and
 * the destructor unhooks them because the widgets may live longer than this object.
 */
#include "account/PayPasswordBoxes.h"

#include "app/ApiDelegate.h"
#include "app/ViewBase.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/Widget.h"

namespace {

// The i-th UTF-8 character of the text, or "" when it is shorter.
std::string characterAt(const std::string& text, size_t index) {
    // Both prefixes are measured in bytes, so a multi-byte character is never cut. For "12", index
    // 1 gives lengths 1 and 2 and returns "2"; index 2 gives 2 and 2 and returns "".
    const size_t start = tv::Utf8::prefix(text, index).size();
    const size_t end = tv::Utf8::prefix(text, index + 1).size();
    return text.substr(start, end - start);
}

}  // namespace

PayPasswordBoxes::PayPasswordBoxes(std::vector<tv::TextField*> boxes, tv::Widget* holder) {
    m_hidden = tv::TextField::create();
    m_hidden->setVisible(false);
    m_hidden->setMaxLengthEnabled(true);
    m_hidden->setMaxLength(kBoxCount);
    m_hidden->setString("");
    // The field belongs to the screen's tree, so it leaves with it; the events never outlive us
    // because the destructor takes the listener back.
    m_hidden->addEventListener(
        [this](tv::TextField*, tv::TextFieldEventType type) { onHiddenEvent(type); });
    if (holder) holder->addChild(m_hidden.get());
    for (tv::TextField* box : boxes) {
        // Later boxes move up when one is missing: five boxes yield at most five characters, which
        // PayPasswordRule refuses.
        if (!box) continue;
        setUpBox(box);
        m_boxes.emplace_back(box);
    }
}

std::unique_ptr<PayPasswordBoxes> PayPasswordBoxes::ofRow(const ViewBase& view,
                                                          const std::string& row) {
    std::vector<tv::TextField*> fields;
    tv::Widget* boxes = view.find(row);
    for (int i = 1; i <= kBoxCount; ++i) {
        fields.push_back(
            view.find<tv::TextField>(boxes, "Image_" + std::to_string(i) + "/TextField_num"));
    }
    return std::make_unique<PayPasswordBoxes>(std::move(fields), view.rootWidget());
}

PayPasswordBoxes::~PayPasswordBoxes() {
    m_hidden->addEventListener({});
    // The layout may keep the boxes alive, so their redirect to the hidden field is removed as
    // well.
    for (const auto& box : m_boxes) box->setAttachRedirect(nullptr);
}

void PayPasswordBoxes::setUpBox(tv::TextField* box) {
    box->setString("");
    box->setPlaceholder("");
    box->setMaxLengthEnabled(true);
    box->setMaxLength(1);
    box->setPasswordEnabled(true);
    box->setPasswordStyleText("*");
    box->setTextHorizontalAlignment(tv::TextHAlign::Center);
    box->setTextVerticalAlignment(tv::TextVAlign::Center);
    box->setFontSize(kBoxFontSize);
    box->setTouchEnabled(true);
    box->setAttachRedirect(m_hidden.get());
}

void PayPasswordBoxes::onHiddenEvent(tv::TextFieldEventType type) {
    switch (type) {
        case tv::TextFieldEventType::AttachWithIme:
            // This only requests a keyboard and filters nothing; PayPasswordRule judges the
            // characters later.
            ApiDelegate::getInstance()->setIMEInputType(kNumericKeyboard);
            return;
        case tv::TextFieldEventType::DetachWithIme:
            return;
        case tv::TextFieldEventType::InsertText:
        case tv::TextFieldEventType::DeleteBackward:
            mirror();
            return;
    }
}

// Every box is rewritten, not just the last, so a deletion blanks its box: going from "123" to
// "12" sets the third box to "".
void PayPasswordBoxes::mirror() {
    const std::string& typed = m_hidden->getString();
    for (size_t i = 0; i < m_boxes.size(); ++i) m_boxes[i]->setString(characterAt(typed, i));
}

std::string PayPasswordBoxes::text() const {
    std::string joined;
    for (const auto& box : m_boxes) joined += box->getString();
    return joined;
}

void PayPasswordBoxes::clear() {
    m_hidden->setString("");
    mirror();
}

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/RefPtr.h"
#include "platform/ui/TextField.h"

class ViewBase;
namespace tv {
class Widget;
}  // namespace tv

// The six one-character boxes of a pay password, fed by one invisible field that takes the
// keyboard for all of them: a tap on any box gives the keyboard (numeric, asked of the host) to
// the hidden field, and after every insertion or deletion box i shows the i-th character typed,
// masked with "*". The boxes stay the layout's; the hidden field is added to `holder`.
class PayPasswordBoxes {
public:
    static constexpr int kBoxCount = 6;
    static constexpr float kBoxFontSize = 48;
    static constexpr int kNumericKeyboard = 1;

    // A missing box is skipped.
    PayPasswordBoxes(std::vector<tv::TextField*> boxes, tv::Widget* holder);
    // The boxes at "<row>/Image_1/TextField_num" to "Image_6" of the view, the hidden field on
    // its root.
    static std::unique_ptr<PayPasswordBoxes> ofRow(const ViewBase& view, const std::string& row);
    ~PayPasswordBoxes();
    PayPasswordBoxes(const PayPasswordBoxes&) = delete;
    PayPasswordBoxes& operator=(const PayPasswordBoxes&) = delete;

    // The texts of the boxes joined in order.
    std::string text() const;
    void clear();
    tv::TextField* hiddenField() const { return m_hidden.get(); }
    const std::vector<tv::RefPtr<tv::TextField>>& boxes() const { return m_boxes; }

private:
    void setUpBox(tv::TextField* box);
    void onHiddenEvent(tv::TextFieldEventType type);
    void mirror();

    std::vector<tv::RefPtr<tv::TextField>> m_boxes;
    tv::RefPtr<tv::TextField> m_hidden;
};

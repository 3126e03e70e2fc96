#pragma once

#include <memory>

#include "app/InputCtrl.h"

namespace tv {
class Node;
class TextField;
}  // namespace tv

// A text field of a business form: the layout's field swapped for one that shows a cursor, then
// bound to an input control with the forms' three background textures. Null without a field.
class FormInput {
public:
    static constexpr const char* kUnactive = "UnActive.png";
    static constexpr const char* kActive = "Active.png";
    static constexpr const char* kError = "Error.png";

    static std::unique_ptr<InputCtrl> create(tv::TextField* field, tv::Node* tips = nullptr,
                                             int inputType = InputCtrl::kKeyboardDefault,
                                             int maxLength = 0);
    // The same for a field that keeps its own look (no cursor).
    static std::unique_ptr<InputCtrl> createPlain(tv::TextField* field, tv::Node* tips = nullptr,
                                                  int inputType = InputCtrl::kKeyboardDefault,
                                                  int maxLength = 0);
};

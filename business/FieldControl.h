#pragma once

#include <memory>

#include "app/InputCtrl.h"

namespace tv {
class Node;
class TextField;
}  // namespace tv

// The input controls of the business forms, with the account forms' textures: the layout's field
// swapped for one that shows a cursor (or kept as it is) and bound to an InputCtrl with its
// keyboard and length. Null without a field.
class FieldControl {
public:
    static std::unique_ptr<InputCtrl> withCursor(tv::TextField* field, tv::Node* tips = nullptr,
                                                 int inputType = InputCtrl::kKeyboardDefault,
                                                 int maxLength = 0);
    static std::unique_ptr<InputCtrl> plain(tv::TextField* field, tv::Node* tips = nullptr,
                                            int inputType = InputCtrl::kKeyboardDefault,
                                            int maxLength = 0);
};

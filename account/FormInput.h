#pragma once

#include <memory>
#include <string>

class InputCtrl;
class ViewBase;

namespace tv {
class Widget;
}  // namespace tv

// The text fields of the login, registration and password forms: the layout's field swapped for
// one with a cursor and given the forms' hint, background pictures and keyboard.
class FormInput {
public:
    static constexpr const char* kUnactive = "UnActive.png";
    static constexpr const char* kActive = "Active.png";
    static constexpr const char* kError = "Error.png";
    static constexpr int kPasswordLength = 16;

    // Tips and background may be empty paths (none). Null without the field.
    static std::unique_ptr<InputCtrl> create(const ViewBase& view, const std::string& field,
                                             const std::string& tips,
                                             const std::string& background);
    // A password field: masked with "*", at most 16 characters.
    static void makePassword(InputCtrl* input);
    static void limit(InputCtrl* input, int characters);
    // Empties the field and shows its hint again.
    static void clear(InputCtrl* input);
    static std::string text(const InputCtrl* input);
    // The same picture for a button's normal and pressed look; nothing for other widgets.
    static void setButtonLook(tv::Widget* button, const std::string& texture);
};

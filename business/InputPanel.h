#pragma once

#include <string>

#include "app/TxtInputView.h"

namespace tv {
class Text;
class TextField;
}  // namespace tv

// Opens the shared text-input panel (panel 78) on a label or a field of the current screen,
// with the length limit switched on and no note.
class InputPanel {
public:
    static void edit(tv::Text* target, int inputType, const std::string& title, int maxLength,
                     const std::string& initialText,
                     const TxtInputView::CompleteCallback& onComplete = {});
    static void edit(tv::TextField* target, int inputType, const std::string& title, int maxLength,
                     const std::string& initialText,
                     const TxtInputView::CompleteCallback& onComplete = {});

private:
    static TxtInputView* open();
};

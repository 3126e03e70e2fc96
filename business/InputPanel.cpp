/*
 * Hands a label or a field to the shared input panel, the same way for both kinds of target. The
 * target is checked before the panel is opened, so a null one leaves the screen as it is.
 */
#include "business/InputPanel.h"

#include "app/ViewManger.h"

TxtInputView* InputPanel::open() {
    // Null if the panel shown is not a TxtInputView; edit then sets nothing up.
    return dynamic_cast<TxtInputView*>(ViewManger::getInstance()->showPanel(ViewId::TxtInputView));
}

void InputPanel::edit(tv::Text* target, int inputType, const std::string& title, int maxLength,
                      const std::string& initialText,
                      const TxtInputView::CompleteCallback& onComplete) {
    if (!target) return;
    if (TxtInputView* panel = open())
        panel->setComplete(target, inputType, title, true, maxLength, initialText, onComplete, "");
}

void InputPanel::edit(tv::TextField* target, int inputType, const std::string& title, int maxLength,
                      const std::string& initialText,
                      const TxtInputView::CompleteCallback& onComplete) {
    if (!target) return;
    if (TxtInputView* panel = open())
        panel->setComplete(target, inputType, title, true, maxLength, initialText, onComplete, "");
}

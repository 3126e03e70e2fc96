/*
 * Marks one step of a wizard by comparing pointers: the caption and panel equal to the given ones
 * stand out, and null entries are skipped.
 */
#include "business/SubAccountSteps.h"

#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

void SubAccountSteps::show(std::initializer_list<tv::Text*> captions, tv::Text* current,
                           std::initializer_list<tv::Widget*> panels, tv::Widget* shown) {
    for (tv::Text* caption : captions)
        if (caption) caption->setTextColor(caption == current ? kCurrent : kOther);
    for (tv::Widget* panel : panels)
        if (panel) panel->setVisible(panel == shown);
}

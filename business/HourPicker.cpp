/*
 * Builds the hour rows of a scroll list and shows the picker that holds them. The rows are made
 * once at set-up, while openAt can run for each opening with another margin.
 */
#include "business/HourPicker.h"

#include <memory>
#include <string>

#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

void HourPicker::fill(tv::ScrollView* list, const tv::Widget& rowTemplate,
                      std::optional<tv::Color3B> labelColour, const Pick& pick) {
    if (!list) return;
    list->removeAllChildren();
    for (int i = 0; i < kHours; ++i) {
        const int hour = i + 1;
        tv::Widget* row = rowTemplate.clone();
        tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
        // Row i starts at 80 * i - 9: hour 1 at -9, hour 2 at 71, hour 24 at 1831, which ends at
        // 1911, the content height.
        place.setMargin(tv::Margin(0, kRowStep * static_cast<float>(i) + kFirstRowTop, 0, 0));
        row->setLayoutParameter(place);
        row->setTag(hour);
        row->setTouchEnabled(true);
        // Both captures are copies, since the listener runs long after this loop and the caller's
        // pick are gone.
        row->addClickEventListener([pick, hour](tv::Widget*) { pick(hour); });
        if (auto* label = dynamic_cast<tv::Text*>(row->getChildByName(kLabel))) {
            label->setString(std::to_string(hour));
            if (labelColour) label->setTextColor(*labelColour);
        }
        list->addChild(row);
    }
    const tv::Size own = list->contentSize();
    list->setInnerContainerSize(
        tv::Size(own.width, own.height < kContentHeight ? kContentHeight : own.height));
}

void HourPicker::openAt(tv::Widget* picker, float bottomMargin) {
    if (!picker) return;
    if (const tv::LayoutParameter* current = picker->getLayoutParameter()) {
        // Working on a clone keeps the alignment and the other three margins as they were.
        std::unique_ptr<tv::LayoutParameter> place = current->clone();
        tv::Margin margin = place->margin();
        margin.bottom = bottomMargin;
        place->setMargin(margin);
        picker->setLayoutParameter(place.get());
    }
    picker->setVisible(true);
}

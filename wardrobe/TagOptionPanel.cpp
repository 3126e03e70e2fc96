/*
 * Turns a list of options into a grid of tappable labels that stays hidden until the caller shows
 * it. build clones the row template once for every five options or part of five, labelsOf finds
 * the labels in each clone, and the caption callback supplies their texts. A tap comes back
 * through onLabel with the label itself, whose tag leads to the option.
 */
#include "wardrobe/TagOptionPanel.h"

#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"
#include "protocol/BiaoQianComValue.h"

std::vector<tv::Text*> TagOptionPanel::labelsOf(tv::Widget* row) {
    std::vector<tv::Text*> labels;
    for (const char* name : kLabels) {
        // A null row or a missing label still takes its place in the list, so a position keeps
        // matching the same name.
        labels.push_back(row ? dynamic_cast<tv::Text*>(row->getChildByName(name)) : nullptr);
    }
    return labels;
}

tv::Layout* TagOptionPanel::build(const tv::Widget& rowTemplate,
                                  const std::vector<BiaoQianComValue>& options,
                                  const std::string& relativeName, const std::string& below,
                                  const Caption& caption, const OnLabel& onLabel) {
    if (options.empty()) return nullptr;
    // rowsFor rounds up: 7 options give (7 + 4) / 5 = 2 rows.
    const int rows = rowsFor(options.size());
    tv::Layout* panel = tv::Layout::create();
    panel->setName(relativeName);
    panel->setLayoutType(tv::LayoutType::Relative);
    for (int r = 0; r < rows; ++r) {
        tv::Widget* row = rowTemplate.clone();
        tv::RelativeLayoutParameter where(tv::RelativeAlign::ParentTopLeft);
        where.setMargin(tv::Margin(0, static_cast<float>(r) * kRowHeight, 0, 0));
        row->setLayoutParameter(where);
        const std::vector<tv::Text*> labels = labelsOf(row);
        for (int i = 0; i < kPerRow; ++i) {
            tv::Text* label = labels[static_cast<size_t>(i)];
            if (!label) continue;
            // In the second row (r = 1) the label at i = 1 stands for option 6.
            const size_t index = static_cast<size_t>(r * kPerRow + i);
            label->setVisible(index < options.size());
            if (index < options.size()) {
                label->setString(caption(options[index]));
                label->setTag(static_cast<int>(index));
            }
            label->setTouchEnabled(true);
            // The callback is copied because the reference passed in may be gone by the time of a
            // tap.
            label->addClickEventListener([onLabel, label](tv::Widget*) { onLabel(label); });
        }
        panel->addChild(row);
    }
    tv::RelativeLayoutParameter place(tv::RelativeAlign::BelowLeft);
    place.setRelativeName(relativeName);
    place.setRelativeToName(below);
    panel->setLayoutParameter(place);
    panel->setContentSize(
        tv::Size(rowTemplate.contentSize().width, static_cast<float>(rows) * kRowHeight));
    panel->setVisible(false);
    return panel;
}

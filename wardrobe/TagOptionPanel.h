#pragma once

#include <functional>
#include <string>
#include <vector>

class BiaoQianComValue;

namespace tv {
class Layout;
class Text;
class Widget;
}  // namespace tv

// Builds the option panels of the garment tag editor: rows cloned from a row template of five
// labels, 90 points apart, each label showing one option (its tag the option's index) or hidden
// where the row has no more options.
class TagOptionPanel {
public:
    static constexpr int kPerRow = 5;
    static constexpr float kRowHeight = 90;
    static constexpr const char* kLabels[kPerRow] = {"Label_neirong", "Label_neirong_0",
                                                     "Label_neirong_1", "Label_neirong_2",
                                                     "Label_neirong_3"};

    using Caption = std::function<std::string(const BiaoQianComValue& option)>;
    using OnLabel = std::function<void(tv::Text* label)>;

    // A hidden panel named `relativeName` for the siblings, placed below the sibling named
    // `below` and as wide as the template; null for no options.
    static tv::Layout* build(const tv::Widget& rowTemplate,
                             const std::vector<BiaoQianComValue>& options,
                             const std::string& relativeName, const std::string& below,
                             const Caption& caption, const OnLabel& onLabel);
    static int rowsFor(size_t options) {
        return static_cast<int>((options + kPerRow - 1) / kPerRow);
    }
    // The five labels of a row, in position order (null where the row lacks one).
    static std::vector<tv::Text*> labelsOf(tv::Widget* row);
};

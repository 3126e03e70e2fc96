#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ListMenu.h"
#include "platform/engine/RefPtr.h"

namespace tv {
class Text;
}  // namespace tv

// A drop-down list laid over a widget of a layout: the widget acts as the header and a label of
// the layout shows the choice. Screens make one, give it its options, attach it and assign
// m_onSelect; the list then lives in the widget's parent (a screen that made it with `new`
// releases its own reference when it is done with it).
class ListMenuExt : public ListMenu {
public:
    static constexpr const char* kBackground = "listbg.png";
    static constexpr const char* kCellPressed = "gray_rect.png";
    // The list's own name among its siblings, so none of them is placed next to it by mistake.
    static constexpr const char* kRelativeName = "ttttttt";

    static ListMenuExt* create();
    ListMenuExt() = default;

    void attachToTarget(tv::Widget* target, tv::Text* label);
    void resetLabel();
    void updateCell();

    void setData(const std::vector<std::string>& titles) override;
    void onCellClick(tv::Widget* sender, tv::TouchEventType type) override;
    void onTargetClick(tv::Widget* sender, tv::TouchEventType type);

    tv::Widget* target() const { return m_target.get(); }
    tv::Text* label() const { return m_label.get(); }
    bool isLabelReset() const { return m_labelReset; }

private:
    void placeAtTarget();

    // Held: the list may be kept by its screen after the layout's widgets are gone.
    tv::RefPtr<tv::Widget> m_target;
    tv::RefPtr<tv::Text> m_label;
    std::string m_labelText;
    bool m_labelReset = false;
    // The target's touch handler outlives the list when the list leaves first.
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
};

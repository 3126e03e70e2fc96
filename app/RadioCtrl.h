#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ControlLink.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Widget.h"

namespace tv {
class ImageView;
}  // namespace tv

// A group of options over image widgets of a layout: each shows the normal or the selected
// picture, taps select (single-select) or toggle (multi-select) options. The widgets stay the
// layout's; the group keeps a reference to each so that it never outlives them.
class RadioCtrl {
public:
    using ChangeCallback = std::function<void(RadioCtrl* group)>;

    RadioCtrl() = default;
    RadioCtrl(const RadioCtrl&) = delete;
    RadioCtrl& operator=(const RadioCtrl&) = delete;

    // Replaces the options; the option at the default index is selected, the others not.
    void setRenders(const std::vector<tv::ImageView*>& items);
    // The non-null ones among the four, in order.
    void setRenders(tv::ImageView* item1, tv::ImageView* item2 = nullptr,
                    tv::ImageView* item3 = nullptr, tv::ImageView* item4 = nullptr);
    // New names reset every option to the default selection; the current names change nothing.
    void setSkins(const std::string& normal, const std::string& selected);
    // Nothing when `index` is the default already, even after taps changed the selection.
    // -1, or any index outside the options, selects none. No callback.
    void setDefaultSelectedIndex(int index);
    // Makes `index` the default and selects exactly it, also when it was the default already.
    void resetSelectedIndex(int index);

    // -1 in multi-select mode, with no option selected or no options.
    int getSelectedIndex() const;
    bool hasSelected(int index) const;
    bool hasSelected(const tv::Widget* item) const;
    size_t size() const { return m_items.size(); }
    tv::ImageView* item(size_t index) const;

    ChangeCallback m_onChange;
    // Set before use: each tap toggles its option instead of selecting it alone.
    bool m_multiSelect = false;

private:
    void onItemTouch(tv::Widget* sender, tv::TouchEventType type);
    void selectDefault();
    void setOptionSelected(size_t index, bool selected);
    int indexOf(const tv::Widget* item) const;

    std::vector<bool> m_selected;
    std::vector<tv::RefPtr<tv::ImageView>> m_items;
    std::string m_normalSkin;
    std::string m_selectedSkin;
    int m_defaultIndex = 0;
    ControlLink<RadioCtrl> m_link{this};
};

#pragma once

#include <span>

#include "app/ViewBase.h"
#include "platform/ui/Widget.h"

// The bottom tab bar of the user edition (view 6 on "layer_menu"): five tabs, the current one
// shown with its highlighted icon. The bar never picks its tab itself; the screen that shows it
// does, when it enters the scene.
class BottomNavView : public ViewBase {
public:
    // A tab's icon when it is not current and when it is.
    struct TabIcon {
        const char* normal;
        const char* current;
    };

    static constexpr const char* kLayout = "NewUi_User_bottom/NewUi_User_bottom.ExportJson";

    explicit BottomNavView(int viewId);

    // Redraws the icons only when the tab changes.
    virtual void setCurrPage(int page);
    // Acts when a touch ends on a tab other than the current one.
    virtual void onClickHandler(tv::Widget* sender, tv::TouchEventType type);
    // Redraws the icons of a tab already chosen.
    virtual void initPage();

    int currPage() const { return m_currPage; }

    void onEnter() override;
    void onExit() override;

protected:
    // Loads the bar's layout as root and binds "Panel_1".. under tags 1.. (one per icon).
    void bindTabs(const char* layoutFile, std::span<const TabIcon> icons);
    // Every tab shows its normal icon except the current one.
    void drawIcons(std::span<const TabIcon> icons);
    // The tag of an ended touch on a tab other than the current one, or -1.
    int tappedTab(tv::Widget* sender, tv::TouchEventType type) const;

    int m_currPage = -1;

private:
    void openTab(int tag);
};

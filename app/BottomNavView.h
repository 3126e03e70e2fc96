#pragma once

#include <span>

#include "app/ViewBase.h"

// The bottom tab bar of the user edition (view 6 on "layer_menu"): five tabs, the current one
// shown with its highlighted icon. The bar never picks its tab itself; the screen that shows it
// does (ViewBase::showBottomBar), when it enters the scene.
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
    void onClickHandler(tv::Widget* sender, tv::TouchEventType type) override;
    // Redraws the icons of a tab already chosen.
    virtual void initPage();

    int currPage() const { return m_currPage; }

    void onEnter() override;

protected:
    BottomNavView(int viewId, const char* layoutFile, std::span<const TabIcon> icons);

    // What a tap on a tab other than the current one does.
    virtual void openTab(int tag);

    int m_currPage = -1;

private:
    // Every tab shows its normal icon except the current one.
    void drawIcons();

    const char* m_layoutFile;
    std::span<const TabIcon> m_icons;
};

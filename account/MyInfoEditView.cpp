/*
 * Shows one input field for the value described by the global myinfoeditopr and completes that
 * hand-over with the field it picked. Whoever opens the screen has to set target, title and
 * priceFlag beforehand.
 */
#include "account/MyInfoEditView.h"

#include "account/MyInfoEditopr.h"
#include "app/GlobalUtils.h"
#include "platform/ui/TextField.h"

MyInfoEditView::MyInfoEditView(int viewId) : ViewBase(viewId) {}

void MyInfoEditView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    tv::Widget* pricePanel = find("Panel_jiage_0");
    tv::Widget* textPanel = find("Panel_kuang_0");
    if (myinfoeditopr.target) {
        tv::TextField* field = nullptr;
        if (myinfoeditopr.priceFlag) {
            if (pricePanel) pricePanel->setVisible(true);
            if (textPanel) textPanel->setVisible(false);
            field = find<tv::TextField>(pricePanel, "TextField_jiage");
        } else {
            field = find<tv::TextField>(textPanel, "TextField_kuang");
        }
        // Starts empty, and an empty field writes nothing back, so the target keeps its old text
        // until something is typed.
        if (field) field->setString("");
        myinfoeditopr.source = field;
    }
    setText("Panel_daohang/Label_biaoti", myinfoeditopr.title);
    // The button writes the value back and stays; the back key leaves.
    if (tv::Widget* back = find(kBackButton)) {
        back->setTouchEnabled(true);
        // The listener holds its own copy of the hand-over, so source has to be set above this
        // line, and later changes to the global do not reach this button.
        back->addTouchEventListener([editor = myinfoeditopr](tv::Widget*, tv::TouchEventType type) {
            if (type == tv::TouchEventType::Ended) editor();
        });
    }
}

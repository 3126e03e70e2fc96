/*
 * Lets the user into the sub-account wizard only while a check box is ticked. The box starts
 * unticked on every entry, a label toggles it as well, and the create button reads it at the
 * moment of the tap, so no separate flag is kept.
 */
#include "business/SubAccountRuKouView.h"

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/CheckBox.h"

SubAccountRuKouView::SubAccountRuKouView(int viewId) : ViewBase(viewId) {}

void SubAccountRuKouView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    m_agreement = find<tv::CheckBox>("CheckBox_25");
    if (m_agreement) m_agreement->setSelected(false);
    bindClick("Panel_daohang/Label_chuangjian", kTagCreate, [this] {
        if (isAgreed()) ViewManger::getInstance()->showView(ViewId::SubAccountTableView);
    });
    bindClick("Label_xieyi", kTagAgree, [this] {
        if (m_agreement) m_agreement->setSelected(!m_agreement->isSelected());
    });
    bindClick("Label_xieyi2", kTagAgreement,
              [] { ViewManger::getInstance()->showPanel(ViewId::ZhuceXieyiView); });
}

// A layout without the check box counts as not agreed.
bool SubAccountRuKouView::isAgreed() const { return m_agreement && m_agreement->isSelected(); }

#include "business/SubAccountInfoView.h"

#include <memory>

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutParameter.h"
#include "protocol/DarenSubAccountHandler.h"
#include "protocol/NetHttp.h"

SubAccountInfoView::SubAccountInfoView(int viewId) : ViewBase(viewId) {}

void SubAccountInfoView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    bindClick("Button_baocun", kTagSave, [this] { save(); });
    layOutForEdition();
    listen(DarenSubAccountHandler::kSubAccountInfoBack,
           [this](const std::string& rights) { onInfoBack(rights); });
    listen(DarenSubAccountHandler::kSubAccountQuanxianSuccess, [this] { onBackKey(); });
    NetHttp::getInstance()->querySubAccount(DataCenter::getInstance()->m_userId, subId());
    const std::string mobile = valueList().size() > 1 ? valueList()[1].asString() : std::string();
    setText("Panel_daohang/Label_biaoti", kTitlePrefix + mobile + kTitleSuffix);
}

// The certification switch belongs to the celebrity edition only; the fan-show switch takes
// its place in the user edition.
void SubAccountInfoView::layOutForEdition() {
    const bool celebrity = isMingrenEdition();
    if (tv::Widget* certification = find("Panel_2/Panel_renzheng"))
        certification->setVisible(celebrity);
    tv::Widget* fans = find("Panel_2/Panel_fensixiuguanli");
    if (!fans || !fans->getLayoutParameter()) return;
    std::unique_ptr<tv::LayoutParameter> place = fans->getLayoutParameter()->clone();
    tv::Margin margin = place->margin();
    margin.top = celebrity ? kFansTopCelebrity : kFansTopUser;
    place->setMargin(margin);
    fans->setLayoutParameter(place.get());
}

std::string SubAccountInfoView::subId() const {
    return valueList().empty() ? std::string() : std::to_string(valueList().front().asInt());
}

// The switches join when the server's rights arrive, so none carries a right before.
void SubAccountInfoView::onInfoBack(const std::string& rights) {
    if (m_switches.size() == 0) {
        m_switches.addPanels(*this, "Panel_2", PermissionSwitches::allRights());
    }
    m_switches.showGranted(rights);
}

// Only the rights the server sent can be saved back: a save before they arrived would replace
// them by whatever the switches happen to show.
void SubAccountInfoView::save() {
    if (!hasRights()) {
        TipsManager::getInstance()->showFloatMsg(kNotReadText);
        return;
    }
    NetHttp::getInstance()->setSubAccountAuth(DataCenter::getInstance()->m_userId, subId(),
                                              m_switches.grantedText());
}

/*
 * Shows four privacy switches and sends changes to the server. onEnter draws them from their false
 * defaults, then listens and queries; the answer lands in onPrivateSetting, which copies the flags
 * and redraws. A tap goes through toggle, which submits the changed set without touching m_flags,
 * so the drawing keeps to the server's last record.
 */
#include "account/SheziPrivateView.h"

#include "account/SettingSwitches.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/MySettingHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/PrivateSetting.h"

namespace {

// The Tag values and m_flags share this order: index 2, "Panel_ziliao", has tag 2 + 2 = 4,
// kTagProfile.
const std::vector<const char*> kRows = {"Panel_yigui", "Panel_chuandariji", "Panel_ziliao",
                                        "Panel_guanzhu"};

int userId() { return DataCenter::getInstance()->m_userId; }

}  // namespace

SheziPrivateView::SheziPrivateView(int viewId) : ViewBase(viewId) {}

void SheziPrivateView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    for (size_t i = 0; i < kRows.size(); ++i) {
        bindClick(std::string(kRows[i]) + "/Image_tubiao", kTagWardrobe + static_cast<int>(i),
                  [this, i] { toggle(i); });
    }
    if (isMingrenEdition()) hideWardrobeRows();
    updateSwitch();
    listen(MySettingHandler::kPrivateSetting,
           [this](std::unique_ptr<PrivateSetting> setting) { onPrivateSetting(*setting); });
    NetHttp::getInstance()->queryPrivateSetting(userId());
}

void SheziPrivateView::onExit() {
    stopListening();
    ViewBase::onExit();
}

// The rows below follow the first one, so moving it up by two rows lifts them into place.
void SheziPrivateView::hideWardrobeRows() {
    tv::Widget* wardrobe = find(kRows[0]);
    tv::Widget* diary = find(kRows[1]);
    if (!wardrobe || !diary) return;
    wardrobe->setVisible(false);
    diary->setVisible(false);
    const tv::LayoutParameter* current = wardrobe->getLayoutParameter();
    if (!current) return;
    auto place = current->clone();
    tv::Margin margin = place->margin();
    // With a top margin of 10 and a height of 80 the new top is 10 - 160 = -150. This counts on
    // both hidden rows being equally tall.
    margin.top -= 2 * wardrobe->contentSize().height;
    place->setMargin(margin);
    wardrobe->setLayoutParameter(place.get());
}

void SheziPrivateView::updateSwitch() {
    // m_flags holds five entries; the last one is neither shown nor sent.
    SettingSwitches::show(*this, kRows,
                          std::vector<bool>(m_flags.begin(), m_flags.begin() + kShownSwitches));
}

// Only the four shown switches go to the server; its next record sets what the screen shows.
void SheziPrivateView::toggle(size_t index) {
    // The four are passed on together, so in the celebrity edition the two hidden flags go along
    // with their last known values.
    std::vector<bool> shown(m_flags.begin(), m_flags.begin() + kShownSwitches);
    NetHttp::getInstance()->submitPrivateSetting(
        userId(), SettingSwitches::settingText(SettingSwitches::toggled(shown, index)));
}

void SheziPrivateView::onPrivateSetting(const PrivateSetting& setting) {
    for (size_t i = 0; i < kShownSwitches; ++i) m_flags[i] = setting.flags[i];
    updateSwitch();
}

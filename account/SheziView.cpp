/*
 * Runs the settings screen: it draws two switches kept on the server, opens the password and
 * privacy screens, shows a cache figure and logs out. onEnter wires the entries, then listens
 * before it queries, and the answers come back through onSystemSetting and onQueryPayPassBack. The
 * pay password in the celebrity edition takes two steps, first a query whether one is set and then
 * the screen, with m_pendingPayEntry carrying the tapped entry from one to the other.
 */
#include "account/SheziView.h"

#include <random>

#include "account/MyHeadPicture.h"
#include "account/SettingSwitches.h"
#include "app/ApiDelegate.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "protocol/CommonHandler.h"
#include "protocol/MySettingHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"
#include "protocol/SystemSetting.h"

namespace {

// Positions 0 and 1 here are the indexes bindEntries gives to toggle and the places in m_switches.
const std::vector<const char*> kSwitchRows = {"Panel_xitongxiaoxi", "Panel_tuisongxiaoxi"};
constexpr const char* kCacheLabel = "Panel_qingkonghuancun/Label_huancun";
constexpr int kMaxCache = 100;

int userId() { return DataCenter::getInstance()->m_userId; }

ViewManger* views() { return ViewManger::getInstance(); }

}  // namespace

SheziView::SheziView(int viewId) : ViewBase(viewId) {}

void SheziView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindEntries();
    updateSwitch();
    // The confirmation panel stays hidden until showAlert opens it. The pointer is not owned and
    // may be null, hence the checks before its uses.
    m_alertPanel = find("Panel_main3");
    if (m_alertPanel) m_alertPanel->setVisible(false);
    onTap(find("Panel_main3/Label_quxiao"), [this] {
        if (m_alertPanel) m_alertPanel->setVisible(false);
    });
    onTap(find("Panel_main3/Label_qingchu"), [this] { clearCache(); });
    // No file is measured: the figure stands for the pictures the app keeps.
    std::mt19937 random(static_cast<unsigned>(Sys_GetSec()));
    // A remainder of 0 to 99 plus 1 gives 1 to 100, so the figure starts above 0 and showAlert has
    // something to ask about.
    m_cacheSize = static_cast<int>(random() % kMaxCache) + 1;
    setText(kCacheLabel, std::to_string(m_cacheSize) + "K");
    listen(MySettingHandler::kSystemSetting,
           [this](std::unique_ptr<SystemSetting> setting) { onSystemSetting(*setting); });
    listen(CommonHandler::kHasSetPayPass,
           [this](const ResponseResult& result) { onQueryPayPassBack(result); });
    NetHttp::getInstance()->querySystemSetting(userId());
}

void SheziView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void SheziView::bindEntries() {
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Panel_xitongxiaoxi/Image_tubiao", kTagSystem, [this] { toggle(0); });
    bindClick("Panel_tuisongxiaoxi/Image_tubiao", kTagPush, [this] { toggle(1); });
    bindClick("Panel_denglu", kTagLoginPassword, [] {
        if (isMingrenEdition()) {
            views()->showView(ViewId::SheziLoginPwdView);
        } else {
            ApiDelegate::getInstance()->doModifyLoginPwd();
        }
    });
    bindClick("Panel_zhifu", kTagPayPassword, [this] { onPayPasswordEntry(kTagPayPassword); });
    bindClick("Panel_zhaohuizhifu", kTagFindPayPassword,
              [this] { onPayPasswordEntry(kTagFindPayPassword); });
    bindClick("Panel_qingkonghuancun", kTagCache, [this] { showAlert(); });
    bindClick("Panel_yinsishezhi", kTagPrivacy,
              [] { views()->showView(ViewId::SheziPrivateView); });
    bindClick("Panel_yinsishezhi_1", kTagLogout, [this] { logout(); });
}

void SheziView::updateSwitch() { SettingSwitches::show(*this, kSwitchRows, m_switches); }

// The screen's own switches follow the server's next record, not the tap.
void SheziView::toggle(size_t index) {
    const std::string text =
        SettingSwitches::settingText(SettingSwitches::toggled(m_switches, index));
    NetHttp::getInstance()->submitSystemSetting(userId(), text);
}

void SheziView::onSystemSetting(const SystemSetting& setting) {
    m_switches.assign(setting.switches.begin(), setting.switches.end());
    updateSwitch();
}

void SheziView::onPayPasswordEntry(int entry) {
    // The user edition sends both entries to the same host call, so which one was tapped does not
    // matter there.
    if (!isMingrenEdition()) {
        ApiDelegate::getInstance()->doSetPayPwdInstance();
        return;
    }
    // Set before the query, because the handler of the answer gets just the result and could not
    // tell which entry was tapped.
    m_pendingPayEntry = entry;
    NetHttp::getInstance()->hasSetPayPass(userId());
}

void SheziView::onQueryPayPassBack(const ResponseResult& result) {
    int title = kSet;
    // Code 1 means a pay password is set: tag 6 then opens the screen with 1 (recover) and tag 5
    // with 0 (change). Another code opens it with 2 (set), whichever entry was tapped.
    if (result.code == 1) title = m_pendingPayEntry == kTagFindPayPassword ? kRecover : kChange;
    views()->showView(ViewId::SheziPayPwdView1, tv::Value(title));
}

void SheziView::showAlert() {
    // True once clearCache has run; the confirmation then stays closed.
    if (m_cacheSize < 1) {
        TipsManager::getInstance()->showFloatMsg(kNoCacheText);
        return;
    }
    setText("Panel_main3/Label_neirong",
            "当前缓存" + std::to_string(m_cacheSize) + "K，确定清除吗？");
    if (m_alertPanel) m_alertPanel->setVisible(true);
}

void SheziView::clearCache() {
    if (m_alertPanel) m_alertPanel->setVisible(false);
    // Just the figure changes: no file is deleted here, and the next onEnter draws a new number.
    m_cacheSize = 0;
    setText(kCacheLabel, "0K");
}

void SheziView::logout() {
    // The stored account and head picture go first, then the host logs out, and last the edition's
    // first screen opens.
    DataCenter::getInstance()->logout();
    MyHeadPicture::forget();
    ViewManger* manager = views();
    manager->clearHistory();
    ApiDelegate::getInstance()->doLogout();
    manager->showView(isMingrenEdition() ? ViewId::LoginView : ViewId::FirstPageView);
    // Showing the first screen put this one on the history: nothing may lead back into the
    // account that logged out.
    manager->clearHistory();
}

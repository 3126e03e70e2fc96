/*
 * Shows the follow list of another user. The owner's name, avatar and ask button are set up on
 * entry, while the list and its filter wait for the answer to the privacy query that ends
 * onEnter(). An answer that allows the list reveals both and requests the first rows. Rows, list
 * type and owner id are handled by the base class, so setOwner() has to run before showOwner() and
 * the query, which read the id back.
 */
#include "social/HisAttentionListView.h"

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ListMenuExt.h"
#include "app/ViewManger.h"
#include "platform/engine/Log.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "protocol/CommonHandler.h"
#include "protocol/NetHttp.h"

namespace {

constexpr const char* kList = "ScrollView_guanzhu";
constexpr const char* kFilterPanel = "Panel_shaixuan";

DataCenter* user() { return DataCenter::getInstance(); }

}  // namespace

HisInfo HisAttentionListView::m_stHisInfo;

HisAttentionListView::HisAttentionListView(int viewId)
    : AttentionListView(viewId, kEverybody, false) {}

HisAttentionListView::~HisAttentionListView() = default;

void HisAttentionListView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    // The record is copied during this call, so the caller's object is not needed once the view
    // has entered.
    if (const auto* owner = static_cast<const HisInfo*>(data())) m_stHisInfo = *owner;
    setOwner(m_stHisInfo.userId);
    showOwner();
    attachFilter();
    takeList(kList);
    listenForRows();
    listen(CommonHandler::kPraviceBack, [this](int allowed) { onPraviceBack(allowed); });
    NetHttp::getInstance()->queryHisPravice(ownerId(), kFollowListPrivacy);
}

void HisAttentionListView::onExit() {
    stopListening();
    hideBottomBar();
    ViewBase::onExit();
}

void HisAttentionListView::showOwner() {
    m_centerPanel = find("Panel_center");
    setText(m_centerPanel, "Label_name", m_stHisInfo.name);
    loadImage(m_centerPanel, "Image_head", m_stHisInfo.photo);
    tv::Widget* ask = bindClick(find(m_centerPanel, "Btn_dapei"), kTagAsk, [this] { onAskTap(); });
    if (!ask) return;
    // Viewers cannot ask themselves for an outfit, so the button goes on their own list; in the
    // Mingren edition it goes on every list.
    const bool own = user()->checkLogin() && user()->m_userId == ownerId();
    if (isMingrenEdition() || own) ask->setVisible(false);
}

// Hidden, like the list, until the owner's privacy setting allows them.
void HisAttentionListView::attachFilter() {
    tv::Widget* panel = find(kFilterPanel);
    if (!panel) return;
    m_filterMenu = ListMenuExt::create();
    m_filterMenu->setName("ListMenu_filter");
    // The order matters: onClickFilter() uses the position of the chosen entry as the list type.
    m_filterMenu->setData({"全部", "TA关注的明星", "TA关注的达人"});
    m_filterMenu->attachToTarget(panel, find<tv::Text>(panel, "Label_shaixuan"));
    m_filterMenu->m_onSelect = [this](ListMenu* menu, int index) { onClickFilter(menu, index); };
    m_filterMenu->setVisible(false);
    panel->setVisible(false);
}

void HisAttentionListView::onPraviceBack(int allowed) {
    if (m_centerPanel) m_centerPanel->setVisible(true);
    // Zero leaves just the owner's header on screen; any other value opens the list.
    if (allowed == 0) return;
    if (scrollView()) scrollView()->setVisible(true);
    if (m_filterMenu) m_filterMenu->setVisible(true);
    if (tv::Widget* panel = find(kFilterPanel)) panel->setVisible(true);
    requestPage(rowCount());
}

void HisAttentionListView::onClickFilter(ListMenu*, int index) {
    tv::Log::info("%d", index);
    // The old type is kept for comparison, so choosing the current entry again, or an index
    // outside the range, leaves the loaded rows alone.
    const int type = listType();
    if (index >= kEverybody && index <= kStylists) setType(index);
    if (m_filterMenu) m_filterMenu->resetLabel();
    if (listType() != type) resetList();
}

void HisAttentionListView::onAskTap() {
    if (!user()->checkLogin()) {
        ViewManger::getInstance()->showView(ViewId::LoginView);
        return;
    }
    ViewManger::getInstance()->showView(ViewId::DapeiTableView, tv::Value(ownerId()));
}

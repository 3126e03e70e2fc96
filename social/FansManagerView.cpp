/*
 * Shows the owner's fan shows in two columns and sends the owner's choices to the server. Both
 * menus write the same sort value; a change empties the grid and asks again from 0, while reaching
 * the bottom continues from the number of tiles shown. Answers come through three listeners: a
 * page adds tiles, a pin answer reloads the grid or shows the notice panel, and a flower answer
 * updates one tile. Tiles are found again by order id, which setData stores as their name.
 */
#include "social/FansManagerView.h"

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ListMenuExt.h"
#include "app/ViewManger.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "protocol/CommonHandler.h"
#include "protocol/FansManager.h"
#include "protocol/FansManagerHandler.h"
#include "protocol/FansSingle.h"
#include "protocol/NetHttp.h"
#include "protocol/SongHuaRes.h"
#include "social/ListSizing.h"

namespace {

constexpr const char* kList = "ScrollView_center";
constexpr const char* kTimePanel = "Panel_caidan/Panel_shijian";
constexpr const char* kPopularityPanel = "Panel_caidan/Panel_renqi";
constexpr const char* kPinButton = "Button_51";
constexpr float kTileMargin = 20;
// Sets the right column 124 lower than the left one, which staggers the tiles.
constexpr float kRightColumnDrop = 104 + 20;
// Room below the left column for the page's end.
constexpr float kPageEnd = 320;

ViewManger* views() { return ViewManger::getInstance(); }

}  // namespace

FansManagerView::FansManagerView(int viewId) : FanShowGridView(viewId) {}

FansManagerView::~FansManagerView() = default;

tv::Widget* FansManagerView::tileOf(const std::string& orderId) const {
    return childNamed(m_scrollView, orderId);
}

// --- entering and leaving

void FansManagerView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick("Image_daohang/Button_5", kBackTag, [this] { onBackKey(); });
    m_tipPanel = find("Panel_main2");
    bindClick("Panel_main2/Panel_tishi/Image_2/Label_2", kTagCloseNotice, [this] {
        if (m_tipPanel) m_tipPanel->setVisible(false);
    });
    m_timeMenu = attachMenu(kTimePanel, {"从近及远", "从远及近"}, "ListMenu_time");
    m_popularityMenu = attachMenu(kPopularityPanel, {"从高到低", "从低到高"}, "ListMenu_renqi");
    m_scrollView = find<tv::ScrollView>(kList);
    if (m_scrollView) {
        // The template and the time badge are held in RefPtr members, so both outlast the emptying
        // of the list in reloadList.
        m_tileTemplate = takeTemplate(m_scrollView, "Panel_17");
        m_timeBadge = find(m_scrollView, "Image_time");
        m_scrollView->addEventListener(
            [this](tv::ScrollView*, tv::ScrollEventType type) { onScrollEvent(type); });
    }
    m_leftColumnHeight = 0;
    // Listeners go in before the first request, so its answer is not missed, and after the widgets
    // that the handlers use are bound.
    addEvt();
    requestPage(m_tileCount);
    if (isMingrenEdition()) showBottomBar(kFansTab);
}

void FansManagerView::onExit() {
    delEvt();
    ViewBase::onExit();
}

// Builds a menu tied to a panel of the sort bar and the panel's label. Both menus report to
// onClickMenu, which tells them apart by the sender pointer. Without the panel the result is null
// and that menu is absent.
ListMenuExt* FansManagerView::attachMenu(const char* panelPath,
                                         const std::vector<std::string>& options,
                                         const char* name) {
    tv::Widget* panel = find(panelPath);
    if (!panel) return nullptr;
    ListMenuExt* menu = ListMenuExt::create();
    menu->setName(name);
    menu->setData(options);
    menu->attachToTarget(panel, find<tv::Text>(panel, "Label_1"));
    menu->m_onSelect = [this](ListMenu* sender, int index) { onClickMenu(sender, index); };
    return menu;
}

void FansManagerView::addEvt() {
    listen(FansManagerHandler::kFansManagerBack,
           [this](const FansManager& page) { onUpdataList(page); });
    listen(CommonHandler::kFansManagerPlaceTopBack, [this](int result) { onPlaceTopBack(result); });
    listen(CommonHandler::kSongHuaResult,
           [this](const SongHuaRes& result) { onSendFlower(result); });
}

void FansManagerView::delEvt() { stopListening(); }

// --- sorting and paging

void FansManagerView::onClickMenu(ListMenu* menu, int index) {
    tv::Log::info("%d", index);
    // The two menus share one order: picking index 1 in the popularity menu while the newest come
    // first turns m_sort from 0 to 3 and reloads the grid. Picking the order already in force, or
    // an index other than 0 and 1, sends nothing.
    const int before = m_sort;
    if (menu == m_timeMenu.get()) {
        if (index == 0 || index == 1) m_sort = index == 0 ? kNewest : kOldest;
        m_timeMenu->resetLabel();
    } else if (menu == m_popularityMenu.get()) {
        if (index == 0 || index == 1) m_sort = index == 0 ? kMostPopular : kLeastPopular;
        m_popularityMenu->resetLabel();
    }
    if (m_sort != before) reloadList();
}

// The grid starts again from the first page, keeping its time badge.
void FansManagerView::reloadList() {
    m_tileCount = 0;
    // Count and paging go back together, because onScrollEvent hands the count to claimNext.
    m_paging.reset();
    ListSizing::empty(m_scrollView, m_loadingImages, *this);
    // The badge goes back in before the request, since onUpdataList writes the server's time
    // through a path that runs inside the list.
    if (m_scrollView && m_timeBadge) m_scrollView->addChild(m_timeBadge.get());
    m_leftColumnHeight = 0;
    requestPage(0);
}

// pageNo receives the number of tiles shown, not a page index: 0 at first, then 10 after a full
// page of ten.
void FansManagerView::requestPage(int pageNo) {
    NetHttp::getInstance()->queryFansManager(m_sort, pageNo, kPageSize);
}

void FansManagerView::onScrollEvent(tv::ScrollEventType type) {
    if (type != tv::ScrollEventType::ScrollToBottom || !m_scrollEventsOn) return;
    if (m_paging.claimNext(m_tileCount)) requestPage(m_tileCount);
}

// --- tiles

void FansManagerView::onUpdataList(const FansManager& page) {
    // A page of the order the user has left.
    if (page.sort != m_sort) return;
    setText(std::string(kList) + "/Image_time/Label_4", page.systemTime);
    if (!m_scrollView || !m_tileTemplate) return;
    for (const FansSingle& show : page.list) {
        // Tiles are keyed by order id, so a show that comes again in a later page is not doubled.
        if (!tileOf(show.orderId)) addTile(show);
    }
    fitInnerContainer();
}

void FansManagerView::addTile(const FansSingle& show) {
    tv::Widget* tile = m_tileTemplate->clone();
    setData(tile, show);
    const tv::LayoutParameter* model = m_tileTemplate->getLayoutParameter();
    tv::Margin margin = model ? model->margin() : tv::Margin();
    const float height = tile->contentSize().height;
    // Two tiles share a row. With tiles 400 high, tile 2 goes to the left of row 1 at 420 + 20 =
    // 440, and tile 3 to the right at 420 + 124 + 20 = 564.
    const float rowTop = (height + kTileMargin) * static_cast<float>(m_tileCount / 2);
    if (m_tileCount % 2 == 0) {
        // Left tiles alone add height, so a row is counted once.
        m_leftColumnHeight += height;
        margin.left = kTileMargin;
        margin.top = rowTop + kTileMargin;
        place(tile, tv::RelativeAlign::ParentTopLeft, margin);
    } else {
        margin.right = kTileMargin;
        margin.top = rowTop + kRightColumnDrop + kTileMargin;
        place(tile, tv::RelativeAlign::ParentTopRight, margin);
    }
    m_scrollView->addChild(tile);
    ++m_tileCount;
}

void FansManagerView::fitInnerContainer() {
    // Keeps a bottom event caused by the resizing from claiming the next page.
    m_scrollEventsOn = false;
    ListSizing::fitHeight(m_scrollView, m_leftColumnHeight + kPageEnd);
    m_scrollEventsOn = true;
}

void FansManagerView::setData(tv::Widget* tile, const FansSingle& show) {
    fillTile(tile, show.collocationImageUrl, show.photo, show.nick_name, show.flowersCount);
    if (auto* avatar = find<tv::ImageView>(tile, kAvatar)) {
        m_loadingImages.add(avatar);
        avatar->setTag(show.applyer);
        onTap(avatar,
              [id = show.applyer] { views()->showView(ViewId::ChuanDaRijiView, tv::Value(id)); });
    }
    setKindBadge(tile, show.userType);
    // The tap sends the request and leaves the picture alone; onSendFlower changes it when the
    // answer confirms the flower.
    setFlower(tile, show.isflowers != 0, [orderId = show.orderId] {
        NetHttp::getInstance()->sendFlower(orderId, DataCenter::getInstance()->m_userId);
    });
    if (auto* photo = find<tv::ImageView>(tile, kPhoto)) {
        m_loadingImages.add(photo);
        photo->setName(show.orderId);
        onTap(photo, [orderId = show.orderId] {
            views()->showView(ViewId::MingRenInfoView, tv::Value(orderId));
        });
    }
    setText(tile, "Panel_77/Label_time", show.date);
    if (auto* pin = find<tv::Button>(tile, kPinButton)) {
        pin->setTitleText(show.pinned ? kUnpinTitle : kPinTitle);
        // The handler keeps the tile, not the order id: onPinTap reads the id from the tile's
        // name, which is set at the end of this method.
        onTap(pin, [this, tile] { onPinTap(tile); });
    }
    tile->setName(show.orderId);
}

// The button's title says which way the fan show moves.
void FansManagerView::onPinTap(tv::Widget* tile) {
    auto* pin = find<tv::Button>(tile, kPinButton);
    if (!pin) return;
    const std::string title = pin->titleText();
    // 1 asks to pin and 0 to unpin. The button's title is the record of the state, so it must stay
    // one of the two constants setData writes; another title sends nothing.
    if (title == kPinTitle) NetHttp::getInstance()->queryFansManagerPlaceTop(tile->name(), 1);
    if (title == kUnpinTitle) NetHttp::getInstance()->queryFansManagerPlaceTop(tile->name(), 0);
}

void FansManagerView::onPlaceTopBack(int result) {
    // A nonzero answer fetches the grid anew, which brings both the new order and the new button
    // titles. Zero opens the notice panel, which the label bound in onEnter closes.
    if (result != 0) {
        reloadList();
        return;
    }
    if (m_tipPanel) m_tipPanel->setVisible(true);
}

void FansManagerView::onSendFlower(const SongHuaRes& result) {
    if (result.code != 1) return;
    // The tile may be gone after a reload, and then nothing is drawn. The count is the one in the
    // answer, not the old one plus one.
    if (tv::Widget* tile = tileOf(result.orderId)) showFlowerGiven(tile, result.flowersCount);
}

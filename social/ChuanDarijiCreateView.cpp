/*
 * Lets the logged-in user pick garments from the wardrobe for a new diary. The wardrobe answer is
 * sorted by category code into five scrolling lists, each garment becoming a tile tagged with its
 * id. A tap on a tile adds the garment to the chosen ones, redraws the nine-grid preview and, if
 * it is wearable, dresses the model; a tap on the mask over a chosen tile undoes this. Chosen and
 * worn garments are tracked apart, since not every chosen garment goes on the model. Next hands
 * the view to the writing panel through the shared mycallfun.
 */
#include "social/ChuanDarijiCreateView.h"

#include <algorithm>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/Sudoku.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "protocol/NetHttp.h"
#include "protocol/YiGuiRes.h"
#include "protocol/YiguiHandler.h"
#include "social/DiaryGrid.h"
#include "social/imgTouchoprfunc.h"
#include "wardrobe/MoXingView.h"

namespace {

constexpr const char* kTabBar = "Panel_caidanlan";
constexpr const char* kPreviewArea = "Panel_zhaopian/Panel_jiugongge";
constexpr const char* kNotice = "Panel_tanchukuang2";
constexpr const char* kHelp = "Panel_wenhao";
constexpr const char* kMask = "Panel_mengban";

int loggedInUser() { return DataCenter::getInstance()->m_userId; }

// Accepts null, so the result of a find can be passed straight in.
void show(tv::Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

}  // namespace

// Row i describes m_lists[i] as well as its tab, so the order here binds tab, list and garments
// together. The third value is matched against a garment's type, and the last is the left margin
// of the line marking the tab.
const std::array<ChuanDarijiCreateView::Category, ChuanDarijiCreateView::kCategories>&
ChuanDarijiCreateView::categories() {
    static const std::array<Category, kCategories> kCategoryTable = {{
        {"Label_shangyi", "ScrollView_fushi", 800020, 0},
        {"Label_kuzhuang", "ScrollView_kuzhuang", 800023, 147},
        {"Label_qunlei", "ScrollView_qunlei", 800024, 294},
        {"Label_xuelei", "ScrollView_xiexue", 800027, 439},
        {"Label_danpin", "ScrollView_danping", 800059, 585},
    }};
    return kCategoryTable;
}

ChuanDarijiCreateView::ChuanDarijiCreateView(int viewId) : ViewBase(viewId) {}

ChuanDarijiCreateView::~ChuanDarijiCreateView() = default;

// Returns null for a code outside the table, and also when the layout lacks that category's list.
tv::ScrollView* ChuanDarijiCreateView::listOf(int categoryCode) const {
    for (size_t i = 0; i < kCategories; ++i)
        if (categories()[i].code == categoryCode) return m_lists[i].view;
    return nullptr;
}

// Works because insertClothesForYigui tags each tile with its garment's id; returns null when no
// list holds the id.
tv::Widget* ChuanDarijiCreateView::tileOf(int apparelId) const {
    for (const List& list : m_lists) {
        if (!list.view) continue;
        if (auto* tile = dynamic_cast<tv::Widget*>(list.view->getChildByTag(apparelId)))
            return tile;
    }
    return nullptr;
}

// --- entering and leaving

void ChuanDarijiCreateView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    m_next = find("Button_wenti");
    // Next stays hidden as long as nothing is chosen; onGarmentTap and onDeselect keep it so.
    show(m_next, false);
    onTap(m_next, [this] { onNext(); });
    initRemo();
    // Has to run before the wardrobe is requested, because the answer is put straight into these
    // lists.
    bindLists();
    initclothestype();
    bindHelp();
    show(find(kNotice), false);
    listen(YiguiHandler::kLookMyYiguiResult, [this](std::unique_ptr<YiGuiRes> page) {
        // Another screen may have asked for someone else's wardrobe.
        if (page->ownerId == loggedInUser()) onclothesnewback(std::move(page));
    });
    NetHttp::getInstance()->lookMyYigui(loggedInUser(), 0);
}

void ChuanDarijiCreateView::onExit() {
    // The timer's callback uses this view, so it must not outlive the visit.
    unschedule(kNoticeTimer);
    if (m_model) m_model->delEvt();
    // onNext stored a pointer to this view there; clearing it keeps others from reaching a view
    // that has been left.
    mycallfun.m_createView = nullptr;
    mycallfun.m_writeView = nullptr;
    stopListening();
    ViewBase::onExit();
}

// The user's model, dressed with the chosen garments it can wear; it handles its own touches
// (moving, pinching and turning the garments), so the panels around it take none.
void ChuanDarijiCreateView::initRemo() {
    tv::Widget* photo = find("Panel_zhaopian");
    tv::Widget* container = find("Panel_zhaopian/Panel_renmo");
    if (photo) photo->setTouchEnabled(false);
    if (container) container->setTouchEnabled(false);
    rootWidget()->setTouchEnabled(false);
    auto* model = new MoXingView(0);
    model->autorelease();
    m_model = model;
    model->m_heightScale = kModelHeightScale;
    model->queryInit(loggedInUser());
    if (container) {
        // Scales the model by what fitScale makes of the container's size and the model's own.
        model->setScale(MoXingView::fitScale(container->contentSize(), model->contentSize()));
        container->addChild(model);
    }
    model->setKeyboardEnable(false);
    model->setEdit(true);
}

void ChuanDarijiCreateView::bindLists() {
    for (size_t i = 0; i < kCategories; ++i) {
        List& list = m_lists[i];
        list.view = find<tv::ScrollView>(categories()[i].list);
        // Each list keeps its own tile template; a category without one gets no tiles in
        // onclothesnewback.
        list.tile = takeTemplate(list.view, "Panel_1");
    }
}

void ChuanDarijiCreateView::initclothestype() {
    tv::Widget* bar = find(kTabBar);
    m_tabLine = takeTemplate(bar, "Image_line");
    if (bar && m_tabLine) {
        // The first mark has no margin and so stands at 0, the place of the first tab in the
        // table.
        m_tabMark = m_tabLine->clone();
        m_tabMark->setLayoutParameter(
            tv::RelativeLayoutParameter(tv::RelativeAlign::ParentTopLeft));
        bar->addChild(m_tabMark);
    }
    // The index is captured by value, as the loop variable is gone when the tap comes.
    for (size_t i = 0; i < kCategories; ++i)
        onTap(find(std::string(kTabBar) + "/" + categories()[i].tab), [this, i] { onTab(i); });
}

void ChuanDarijiCreateView::onTab(size_t index) {
    tv::Widget* bar = find(kTabBar);
    if (bar && m_tabLine) {
        tv::Widget* mark = m_tabLine->clone();
        tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
        // A fresh mark is placed for each tap instead of moving the old one; the third tab, index
        // 2, puts it 294 from the left.
        place.setMargin(tv::Margin(categories()[index].markerLeft, 0, 0, 0));
        mark->setLayoutParameter(place);
        if (m_tabMark) {
            if (auto* old = dynamic_cast<tv::ImageView*>(m_tabMark)) removeLoadImage(old);
            m_tabMark->removeFromParent();
        }
        bar->addChild(mark);
        m_tabMark = mark;
    }
    // Exactly the tapped category's list is shown, whether or not the bar and its line were found.
    for (size_t i = 0; i < kCategories; ++i) show(m_lists[i].view, i == index);
}

void ChuanDarijiCreateView::bindHelp() {
    show(find(kHelp), false);
    onTap(find("Panel_daohang/Button_4_0"), [this] {
        show(find(kHelp), true);
        // The panel's two answers are bound when it opens: one leads to another view, the other
        // closes the panel.
        onTap(find("Panel_wenhao/Panel_main3/Label_queding"),
              [] { ViewManger::getInstance()->showView(ViewId::ShiyijiangView); });
        onTap(find("Panel_wenhao/Panel_main3/Label_quxiao"), [this] { show(find(kHelp), false); });
    });
}

// --- the wardrobe

void ChuanDarijiCreateView::onclothesnewback(std::unique_ptr<YiGuiRes> page) {
    if (!page) return;
    for (const auto& garment : page->items) {
        // Null entries are skipped. A garment whose type matches no category gets no tile and is
        // not remembered in m_garments.
        if (!garment) continue;
        for (size_t i = 0; i < kCategories; ++i) {
            if (categories()[i].code != garment->type) continue;
            if (m_lists[i].view && m_lists[i].tile) insertClothesForYigui(m_lists[i], *garment);
            break;
        }
    }
}

// Three tiles a row; the list grows as soon as a new tile would reach below its inner container.
void ChuanDarijiCreateView::insertClothesForYigui(List& list, const YiGuiImg& garment) {
    // Counted before the new tile is added, so it is the tile's zero-based index. For n = 4 with
    // three a row, 4 / 3 = 1 and 4 % 3 = 1: second row, second column.
    const int n = static_cast<int>(list.view->getChildrenCount());
    tv::Widget* tile = list.tile->clone();
    const float top = static_cast<float>(n / kTilesPerRow) * kTileStepY + kTileMargin;
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    place.setMargin(
        tv::Margin(static_cast<float>(n % kTilesPerRow) * kTileStepX + kTileMargin, top, 0, 0));
    tile->setLayoutParameter(place);
    list.view->addChild(tile);
    // Copied, because the answer that owns the garment is destroyed when its handler returns,
    // while taps need the data later.
    m_garments.push_back(garment);
    loadImage(tile, "Image_yifu", garment.imageUrl);
    if (garment.dispose == 0) show(find(tile, "Image_xiu"), false);
    // The tag is the only link from a tapped tile back to its garment.
    tile->setTag(garment.apparelId);
    onTap(tile, [this, tile] { onGarmentTap(tile); });
    const tv::Size inner = list.view->getInnerContainerSize();
    if (inner.height < top + tile->contentSize().height)
        list.view->setInnerContainerSize(tv::Size(inner.width, top + kListGrowth));
}

// The pointer leads into m_garments and may become invalid when another garment is added, so use
// it at once and do not store it. Null means the id is unknown.
const YiGuiImg* ChuanDarijiCreateView::findMyinfo(int apparelId) const {
    for (const YiGuiImg& garment : m_garments)
        if (garment.apparelId == apparelId) return &garment;
    return nullptr;
}

// --- choosing

void ChuanDarijiCreateView::onGarmentTap(tv::Widget* tile) {
    const int id = tile->tag();
    const YiGuiImg* garment = findMyinfo(id);
    // A garment already chosen is not added again, but the tap still reaches wear below. That puts
    // it back on the model if a later one of its category had replaced it.
    if (std::find(m_selectedIds.begin(), m_selectedIds.end(), id) == m_selectedIds.end()) {
        // At the limit the tap ends with the notice: the garment is neither chosen nor worn.
        if (m_selectedIds.size() >= kMaxChosen) {
            showNotice();
            return;
        }
        if (garment) {
            // The id and the picture address are added together; the ids serve the limit and the
            // lookups, the addresses feed the preview.
            m_selectedIds.push_back(id);
            m_selectedUrls.push_back(garment->imageUrl);
            show(m_next, true);
            if (tv::Widget* mask = find(tile, kMask)) {
                mask->setVisible(true);
                // The mask carries the same id as its tile, so onDeselect can find the garment
                // from the mask alone.
                mask->setTag(id);
                onTap(mask, [this, mask] { onDeselect(mask); });
            }
            rebuildPreview();
        }
    }
    if (garment && garment->dispose == kWearable) wear(*garment);
}

void ChuanDarijiCreateView::onDeselect(tv::Widget* mask) {
    mask->setVisible(false);
    const int id = mask->tag();
    const YiGuiImg* garment = findMyinfo(id);
    if (!garment) return;
    const auto chosen = std::find(m_selectedIds.begin(), m_selectedIds.end(), id);
    if (chosen != m_selectedIds.end()) m_selectedIds.erase(chosen);
    const auto url = std::find(m_selectedUrls.begin(), m_selectedUrls.end(), garment->imageUrl);
    if (url != m_selectedUrls.end()) m_selectedUrls.erase(url);
    if (m_selectedIds.empty()) show(m_next, false);
    rebuildPreview();
    // Skips the model for a garment that was chosen but never worn, such as one that is not
    // wearable.
    if (hasSelected(id)) takeOff(*garment);
}

void ChuanDarijiCreateView::rebuildPreview() {
    // The old grid goes first, since each change builds a whole new one over the same area.
    if (m_preview) {
        m_preview->removeFromParent();
        m_preview = nullptr;
    }
    m_preview = DiaryGrid::add(find(kPreviewArea), m_selectedUrls, rootWidget(), {});
}

void ChuanDarijiCreateView::showNotice() {
    show(find(kNotice), true);
    // The notice hides itself after kNoticeSeconds; onExit cancels by the same key.
    scheduleOnce([this](float) { show(find(kNotice), false); }, kNoticeTimer, kNoticeSeconds);
}

// Looks in the worn list, not among the chosen garments, whatever the name suggests.
bool ChuanDarijiCreateView::hasSelected(int apparelId) const {
    return std::find(m_wornIds.begin(), m_wornIds.end(), apparelId) != m_wornIds.end();
}

void ChuanDarijiCreateView::selectedTarget(int apparelId) {
    // Keeps each id in the list at most once, so the single erase in cancelSelect is enough.
    if (!hasSelected(apparelId)) m_wornIds.push_back(apparelId);
}

void ChuanDarijiCreateView::cancelSelect(int apparelId) {
    const auto worn = std::find(m_wornIds.begin(), m_wornIds.end(), apparelId);
    // An id that is not worn is ignored.
    if (worn != m_wornIds.end()) m_wornIds.erase(worn);
}

// One garment a category on the model: a later one of the same category replaces it there.
void ChuanDarijiCreateView::wear(const YiGuiImg& garment) {
    selectedTarget(garment.apparelId);
    if (m_model) m_model->addClothes(garment.type, garment.imageUrl);
}

void ChuanDarijiCreateView::takeOff(const YiGuiImg& garment) {
    cancelSelect(garment.apparelId);
    if (m_model) m_model->removeClothes(garment.type);
}

// --- leaving

void ChuanDarijiCreateView::onNext() {
    // Set before the panel opens, so the panel can find this view from the start.
    mycallfun.m_createView = this;
    ViewManger::getInstance()->showPanel(ViewId::ChuanDarijiWriteView);
}

void ChuanDarijiCreateView::onBackKey() {
    ViewManger* views = ViewManger::getInstance();
    // Returns to the user's own diary list, then drops this view from the history so that going
    // back from the list does not lead here again.
    views->showView(ViewId::ChuanDaRijiView, tv::Value(loggedInUser()));
    views->removeFromHistory(ViewId::ChuanDarijiCreateView);
}

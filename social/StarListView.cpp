/*
 * Fills a scrolling list with celebrities from server answers and reorders it locally when a
 * letter is tapped. Entering binds the widgets, subscribes to the answer and sends the first
 * request; the drop-downs and sort tabs send further ones, and an answer reaches onListBack, which
 * drops the old rows and builds new ones. m_list holds the records and m_rows their widgets in
 * answer order. A record's rowIndex links the two, so a letter sort can move the records while
 * m_rows stays as it is.
 */
#include "social/StarListView.h"

#include <algorithm>

#include "app/GlobalUtils.h"
#include "app/ListMenuExt.h"
#include "app/ViewManger.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"
#include "protocol/NetHttp.h"
#include "protocol/StarListVo.h"
#include "social/ListSizing.h"
#include "social/StarListSort.h"

namespace {

constexpr const char* kList = "ScrollView_center1";
constexpr const char* kAreaTarget = "Panel_caidan/Label_25_0";
constexpr const char* kSexTarget = "Panel_caidan/Label_25_1";
constexpr const char* kFansArrow = "Panel_caidan/Label_25_2/Image_1";
constexpr const char* kBuyArrow = "Panel_caidan/Label_25_3/Image_1";
constexpr const char* kDefaultSort = "fansCount";
constexpr const char* kLowerLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr const char* kUpperLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr float kMenuDrop = 18;
constexpr float kLineHeight = 4;
constexpr float kTopButtonMinScroll = 20;
constexpr float kTopButtonHiddenAt = -55;
constexpr float kScrollSeconds = 0.5f;
constexpr float kLetterScale = 4;
constexpr float kLetterSeconds = 0.5f;

// The position in this list is also the index into kAreaCodes, so both must keep the same length
// and order: choice 2 is sent as "103".
const std::vector<std::string> kAreas = {"全部", "港台", "大陆", "欧美", "日韩"};
const char* const kAreaCodes[] = {"0", "102", "103", "104", "105"};
const std::vector<std::string> kSexes = {"全部", "男", "女"};

// Has to stay a strict comparison: the inner scans of quickSort stop at a key equal to the pivot,
// and a less-or-equal test could carry them past the ends of the list.
bool byLetter(const std::unique_ptr<StarListVo>& a, const std::unique_ptr<StarListVo>& b) {
    return a->name_PY < b->name_PY;
}

void setHeight(tv::Widget* widget, float height) {
    if (widget) widget->setContentSize(tv::Size(widget->contentSize().width, height));
}

}  // namespace

StarListView::StarListView(int viewId) : ViewBase(viewId) {}

StarListView::~StarListView() = default;

// An index outside the table, such as the -1 that getAreaSex passes for a missing menu, gives an
// empty condition instead of a read past the array.
std::string StarListView::areaCondition(int areaIndex) {
    if (areaIndex < 0 || areaIndex >= static_cast<int>(std::size(kAreaCodes))) return "";
    return kAreaCodes[areaIndex];
}

// The request value is one less than the menu position: 1 gives 0 and 2 gives 1. The first choice
// and a missing menu both give -1.
int StarListView::sexValue(int sexIndex) {
    if (sexIndex == 1) return 0;
    if (sexIndex == 2) return 1;
    return -1;
}

// The records must not be null, because byLetter reads through them; setList sees to that. Up to
// 20 records, equal letters keep their previous order, since only the insertion sort runs; in
// longer lists they may change places.
void StarListView::sortByLetter(StarListHandler::StarList& list) {
    if (list.empty()) return;
    StarListSort::quickSort(list, 0, static_cast<int>(list.size()) - 1, byLetter);
}

// Reads the children of the container rather than m_rows, which stays in answer order after a
// letter sort.
std::vector<tv::Widget*> StarListView::shownRows() const {
    std::vector<tv::Widget*> rows;
    if (!m_scrollView) return rows;
    for (tv::Node* child : m_scrollView->getInnerContainer()->children())
        if (auto* row = dynamic_cast<tv::Widget*>(child)) rows.push_back(row);
    return rows;
}

tv::Widget* StarListView::rowOf(int celebrityId) const {
    for (const auto& star : m_list) {
        // The row is found through rowIndex, since a record's position in m_list no longer matches
        // m_rows after a letter sort.
        if (star->id == celebrityId && star->rowIndex < static_cast<int>(m_rows.size()))
            return m_rows[static_cast<size_t>(star->rowIndex)].get();
    }
    return nullptr;
}

// --- entering and leaving

void StarListView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // Must come before the request, which reads the drop-downs attached here.
    bindWidgets();
    showBottomBar(kHomeTab);
    // Subscribed before the request goes out, so that no answer can arrive without a listener.
    listen(
        StarListHandler::kStarListSuccess,
        [this](std::unique_ptr<StarListHandler::StarList> list) { onListBack(std::move(list)); });
    request(kDefaultSort);
}

void StarListView::onExit() {
    // The answer callback captures this view, so it is taken off before the view leaves.
    stopListening();
    ViewBase::onExit();
}

void StarListView::bindWidgets() {
    bindClick("Image_daohang/Button_5", kBackTag, [this] { onBackKey(); });
    // The template is taken while the layout's sample row is still in the scroll view; clearList
    // then removes all children, that sample included.
    takeRowTemplate();
    clearList();
    m_areaMenu = attachMenu(kAreaTarget, kAreas, "ListMenu_area");
    m_sexMenu = attachMenu(kSexTarget, kSexes, "ListMenu_sex");
    bindClick("Panel_caidan/Label_25_2", kTagFansSort, [this] { onSortTab(kTagFansSort); });
    bindClick("Panel_caidan/Label_25_3", kTagBuySort, [this] { onSortTab(kTagBuySort); });
    bindLetterBar();
    m_topButton = find("Image_back");
    onTap(m_topButton, [this] {
        if (m_scrollView) m_scrollView->scrollToTop(kScrollSeconds, true);
    });
    if (m_topButton) m_topButton->setVisible(false);
}

void StarListView::takeRowTemplate() {
    m_scrollView = find<tv::ScrollView>(kList);
    if (!m_scrollView) return;
    m_rowTemplate = takeTemplate(m_scrollView, "Panel_1");
    if (m_rowTemplate) {
        setHeight(find(m_rowTemplate.get(), "Image_line"), kLineHeight);
        setHeight(find(m_rowTemplate.get(), "Image_21"), kLineHeight);
    }
    m_scrollView->addEventListener(
        [this](tv::ScrollView* sender, tv::ScrollEventType) { onScrolled(sender); });
}

// The open list hangs a little below its header.
ListMenuExt* StarListView::attachMenu(const char* targetPath,
                                      const std::vector<std::string>& options, const char* name) {
    auto* target = find<tv::Text>(targetPath);
    if (!target) return nullptr;
    ListMenuExt* menu = ListMenuExt::create();
    menu->setName(name);
    menu->setData(options);
    menu->attachToTarget(target, target);
    menu->m_onSelect = [this](ListMenu* sender, int index) { onListClick(sender, index); };
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    // Keeps the margin the menu already has and adds the drop to its top, so a top margin of 40
    // becomes 58.
    if (const tv::LayoutParameter* current = menu->getLayoutParameter())
        place.setMargin(current->margin());
    tv::Margin margin = place.margin();
    margin.top += kMenuDrop;
    place.setMargin(margin);
    menu->setLayoutParameter(place);
    return menu;
}

void StarListView::bindLetterBar() {
    for (int i = 0; i < kLetters; ++i) {
        // The first label has no suffix and the others count from 0: A is Label_1, B is Label_1_0
        // and Z is Label_1_24.
        const std::string path =
            i == 0 ? "Panel_zimu/Label_1" : "Panel_zimu/Label_1_" + std::to_string(i - 1);
        auto* label = find<tv::Text>(path);
        if (!label) continue;
        // The lower-case letter is the key that searchM compares with name_PY; the label itself
        // shows the capital. The tap callback keeps its own copy, as this string ends with the
        // loop pass.
        const std::string letter(1, kLowerLetters[i]);
        label->setName(letter);
        label->setString(std::string(1, kUpperLetters[i]));
        onTap(label, [this, label, letter] {
            searchM(letter);
            playMoving(label);
        });
    }
}

// --- requests

void StarListView::getAreaSex(std::string& condition, int& sex) const {
    condition = areaCondition(m_areaMenu ? m_areaMenu->getSelectedIndex() : -1);
    sex = sexValue(m_sexMenu ? m_sexMenu->getSelectedIndex() : -1);
}

void StarListView::request(const std::string& sortType) {
    // The drop-downs are read anew for each request, so a sort tab keeps the chosen region and
    // sex.
    std::string condition;
    int sex = -1;
    getAreaSex(condition, sex);
    NetHttp::getInstance()->queryStarList(condition, sex, sortType, "");
}

// A new region or sex asks again in the default order; the tabs stay as they are.
void StarListView::onListClick(ListMenu*, int) { request(kDefaultSort); }

void StarListView::onSortTab(int tag) {
    const bool fans = tag == kTagFansSort;
    int& state = fans ? m_fansSortState : m_buySortState;
    // Any state but descending turns into descending: the first tap sorts down, the second up, the
    // third down again. Resetting the other tab makes it start with descending when it is next
    // tapped.
    const bool descending = state != kDescending;
    state = descending ? kDescending : kAscending;
    (fans ? m_buySortState : m_fansSortState) = kUnsorted;
    if (tv::ImageView* arrow = find<tv::ImageView>(fans ? kFansArrow : kBuyArrow))
        arrow->loadTexture(descending ? kArrowDown : kArrowUp);
    const char* sort = fans ? (descending ? "fansCountDesc" : "fansCountAsc")
                            : (descending ? "buyCountDesc" : "buyCountAsc");
    request(sort);
}

// --- rows

void StarListView::onListBack(std::unique_ptr<StarListHandler::StarList> list) {
    // Old rows go first, so they disappear even when the answer is null or empty.
    clearList();
    setList(std::move(list));
    if (!m_scrollView || !m_rowTemplate) return;
    for (size_t i = 0; i < m_list.size(); ++i) {
        StarListVo& star = *m_list[i];
        tv::Widget* row = m_rowTemplate->clone();
        setItemData(row, star);
        row->setTag(static_cast<int>(i));
        // Names the slot in m_rows that this row is about to take. The two agree because each pass
        // appends exactly one row.
        star.rowIndex = static_cast<int>(i);
        placeRow(row, static_cast<int>(i));
        m_scrollView->addChild(row);
        // This reference keeps the row alive when searchM empties the scroll view.
        m_rows.emplace_back(row);
    }
    // Runs after the loop because the height comes from the number of rows attached: 10 rows need
    // 1820.
    fitInnerContainer();
}

void StarListView::setList(std::unique_ptr<StarListHandler::StarList> list) {
    // A null answer counts as an empty list. Null records are dropped here, so later code can
    // dereference each one and positions have no gaps.
    m_list = list ? std::move(*list) : StarListHandler::StarList();
    m_list.erase(std::remove(m_list.begin(), m_list.end(), nullptr), m_list.end());
}

void StarListView::clearList() {
    // Pending pictures are given up before the rows they were requested for are removed.
    removeAllLoadingImages();
    if (m_scrollView) m_scrollView->removeAllChildren();
    m_rows.clear();
}

void StarListView::setItemData(tv::Widget* row, const StarListVo& star) {
    m_loadingImages.add(loadImage(row, "Image_head", star.photo));
    setText(row, "Label_name", star.nick_name);
    setText(row, "Label_fensishu", std::to_string(star.fansCount));
    setText(row, "Label_jiage", std::to_string(star.price));
    setText(row, "Label_mingyan", star.slogan);
    setText(row, "Label_goumaishu", std::to_string(star.buyCount));
    row->setActionTag(star.id);
    // The id is copied into the callback, so a tap does not depend on the record, which the next
    // answer replaces.
    onTap(row, [id = star.id] {
        ViewManger::getInstance()->showView(ViewId::ChuanDaView, tv::Value(id));
    });
}

void StarListView::placeRow(tv::Widget* row, int index) {
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    // Rows are placed by their distance from the top: index 0 at 0, index 3 at 546.
    place.setMargin(tv::Margin(0, kRowHeight * static_cast<float>(index), 0, 0));
    row->setLayoutParameter(place);
}

void StarListView::fitInnerContainer() {
    ListSizing::fitHeight(m_scrollView, kRowHeight * static_cast<float>(shownRows().size()));
}

// --- the letter bar

// The rows keep their widgets (and the downloads of their avatars); only their order changes.
void StarListView::searchM(const std::string& letter) {
    if (m_list.empty() || !m_scrollView) return;
    sortByLetter(m_list);
    // Detaches the rows without destroying them, as m_rows still holds them; the loop attaches
    // them again in sorted order.
    m_scrollView->removeAllChildren();
    int target = -1;
    for (size_t i = 0; i < m_list.size(); ++i) {
        const StarListVo& star = *m_list[i];
        // Only the first match counts; after the sort it is the topmost row of that letter. With
        // no match the list is still sorted but does not scroll.
        if (target < 0 && star.name_PY == letter) target = static_cast<int>(i);
        if (star.rowIndex < 0 || star.rowIndex >= static_cast<int>(m_rows.size())) continue;
        tv::Widget* row = m_rows[static_cast<size_t>(star.rowIndex)].get();
        placeRow(row, static_cast<int>(i));
        m_scrollView->addChild(row);
    }
    const float inner = m_scrollView->getInnerContainerSize().height;
    const float own = m_scrollView->contentSize().height;
    // Also keeps the division below from having a zero or negative divisor when all rows fit.
    if (target < 0 || inner <= own) return;
    // The percentage is of the distance the list can travel, not of its full height. With 50 rows
    // (9100) in a view of 1000, row 10 is at 1820 of 8100, about 22 percent; row 48 would give 108
    // and is capped at 100.
    const float percent = static_cast<float>(target) * kRowHeight / (inner - own) * 100;
    m_scrollView->scrollToPercentVertical(std::min(percent, 100.0f), kScrollSeconds, true);
}

void StarListView::playMoving(tv::Node* node) {
    // Both scales are absolute, so the letter grows to four times its size and ends at 1, one
    // second in all.
    node->runAction(tv::Sequence::create({tv::ScaleTo::create(kLetterSeconds, kLetterScale),
                                          tv::ScaleTo::create(kLetterSeconds, 1)}));
}

void StarListView::onScrolled(tv::ScrollView* sender) {
    if (!m_topButton || !sender) return;
    const float y = sender->getInnerContainerPosition().y;
    // The inner container's y when the list is at its top. With a view of 1000 and content of 1820
    // it is -820, so the button can appear once y is above -800.
    const float top = sender->contentSize().height - sender->getInnerContainerSize().height;
    m_topButton->setVisible(y > top + kTopButtonMinScroll && y != kTopButtonHiddenAt);
}

void StarListView::removeAllLoadingImages() { m_loadingImages.forgetAll(*this); }

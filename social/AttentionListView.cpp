/*
 * Shows a paged list of followed people for the views derived from it. A derived view calls
 * takeList and listenForRows, then requestPage or resetList; each answer arrives in onUpdataList,
 * which adds the new rows and resizes the list. Reaching the bottom asks for the next page, with
 * the row count as its start. m_listHeight and m_rowCount grow together in addRow, and
 * m_scrollEventsOn mutes scroll events while the code itself changes the list's size.
 */
#include "social/AttentionListView.h"

#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "protocol/MyGuanzhuListHandler.h"
#include "protocol/MyGuanzhuListRes.h"
#include "protocol/MyGuanzhuSingle.h"
#include "protocol/NetHttp.h"
#include "social/ListSizing.h"
#include "social/TextFormats.h"

namespace {

void openPage(int viewId, int userId) {
    ViewManger::getInstance()->showView(viewId, tv::Value(userId));
}

}  // namespace

AttentionListView::AttentionListView(int viewId, int firstType, bool shortStyles)
    : ViewBase(viewId), m_type(firstType), m_shortStyles(shortStyles) {}

// Rows carry the followed person's id as their tag, set in setData, so the scroll view itself
// serves as the index. Null means no list or no such row.
tv::Widget* AttentionListView::rowOf(int userId) const {
    if (!m_scrollView) return nullptr;
    return dynamic_cast<tv::Widget*>(m_scrollView->getInnerContainer()->getChildByTag(userId));
}

void AttentionListView::takeList(const char* listPath) {
    m_scrollView = find<tv::ScrollView>(listPath);
    if (!m_scrollView) return;
    // Both templates must be taken before removeAllChildren below empties the list; the RefPtr
    // members keep them alive for cloning.
    m_celebrityTemplate = takeTemplate(m_scrollView, "Panel_mingren");
    m_stylistTemplate = takeTemplate(m_scrollView, "Panel_daren");
    m_scrollView->removeAllChildren();
    m_listHeight = 0;
    m_scrollView->addEventListener(
        [this](tv::ScrollView*, tv::ScrollEventType type) { onScrollEvent(type); });
}

void AttentionListView::listenForRows() {
    listen(MyGuanzhuListHandler::kMyGuanzhuListSuccess,
           [this](const MyGuanzhuListRes& page) { onUpdataList(page); });
}

void AttentionListView::requestPage(int start) {
    NetHttp::getInstance()->queryMyGuanzhuList(m_ownerId, m_type, start, kPageSize);
}

void AttentionListView::resetList() {
    m_rowCount = 0;
    m_paging.reset();
    m_listHeight = 0;
    // With the flag off onScrollEvent ignores what emptying the list may trigger, so the only
    // request made is the one for the first page below.
    m_scrollEventsOn = false;
    ListSizing::empty(m_scrollView, m_loadingImages, *this);
    m_scrollEventsOn = true;
    requestPage(0);
}

void AttentionListView::onScrollEvent(tv::ScrollEventType type) {
    if (type != tv::ScrollEventType::ScrollToBottom || !m_scrollEventsOn) return;
    // The row count doubles as the offset: with 10 rows shown the next request starts at 10,
    // provided claimNext grants it.
    if (m_paging.claimNext(m_rowCount)) requestPage(m_rowCount);
}

// --- rows

void AttentionListView::onUpdataList(const MyGuanzhuListRes& page) {
    // A page of the other list type, asked for before the user switched.
    if (page.type != m_type || !m_scrollView) return;
    for (const MyGuanzhuSingle& followed : page.list) {
        // A person already shown is skipped, so a page that arrives twice adds neither rows nor
        // height.
        if (!rowOf(followed.id)) addRow(followed);
    }
    fitInnerContainer();
}

void AttentionListView::addRow(const MyGuanzhuSingle& followed) {
    // A role other than stylist gets the celebrity's template, but only a real celebrity or
    // stylist gets a tap; for another role setData fills just the picture and name.
    const bool stylist = followed.user_role == kStylistRow;
    const tv::RefPtr<tv::Widget>& model = stylist ? m_stylistTemplate : m_celebrityTemplate;
    if (!model) return;
    tv::Widget* row = model->clone();
    if (followed.user_role == kCelebrityRow)
        onTap(row, [id = followed.id] { openPage(ViewId::ChuanDaView, id); });
    if (stylist) onTap(row, [id = followed.id] { openPage(ViewId::DarenConceptStoreView, id); });
    setData(row, followed);
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    if (const tv::LayoutParameter* current = model->getLayoutParameter())
        place.setMargin(current->margin());
    tv::Margin margin = place.margin();
    // The top margin is the height of the rows so far, while the other margins come from the
    // template. With two rows of height 120 the third starts at 240.
    margin.top = m_listHeight;
    place.setMargin(margin);
    row->setLayoutParameter(place);
    m_listHeight += row->contentSize().height;
    m_scrollView->addChild(row);
    ++m_rowCount;
}

void AttentionListView::fitInnerContainer() {
    // Resizing could look like reaching the bottom, so scroll events are ignored until the new
    // height is set.
    m_scrollEventsOn = false;
    ListSizing::fitHeight(m_scrollView, m_listHeight);
    m_scrollEventsOn = true;
}

void AttentionListView::setData(tv::Widget* row, const MyGuanzhuSingle& followed) {
    // The load is kept in m_loadingImages, which resetList hands over together with the list when
    // the rows are removed.
    m_loadingImages.add(loadImage(row, "Image_head", followed.photo));
    setText(row, "Label_name", followed.NAME);
    // rowOf finds the row by this tag, so it must be the same id that onUpdataList checks for
    // repeats.
    row->setTag(followed.id);
    if (followed.user_role == kCelebrityRow) {
        setText(row, "Label_jiage", TextFormats::twoDecimals(followed.price));
        setText(row, "Label_fensishu", std::to_string(followed.fansCount));
        setText(row, "Label_goumaishu", std::to_string(followed.buyCount));
        setText(row, "Label_mingyan", followed.slogan);
        return;
    }
    if (followed.user_role != kStylistRow) return;
    // The stylist's template has another name for the price label than the celebrity's, so the two
    // branches can't share these lines.
    setText(row, "Label_jiageshu", TextFormats::twoDecimals(followed.price));
    setText(row, "Label_fensishu", std::to_string(followed.fansCount));
    setText(row, "Label_goumaishu", std::to_string(followed.buyCount));
    setText(row, "Label_pingfenshu", TextFormats::twoDecimals(followed.score));
    setText(row, "Label_neirong", followed.slogan);
    setText(row, "Label_fenggelei",
            m_shortStyles ? TextFormats::shortened(followed.majorStyle, kStyleCharacters, "...")
                          : followed.majorStyle);
}

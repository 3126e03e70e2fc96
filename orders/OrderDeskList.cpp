/*
 * Places the rows of a desk under an optional header and works out when a scroll should fetch
 * more. A tab starts with reset; a page then goes through addRow for its orders and finish for the
 * height, and wantsPage turns a scroll to the bottom into a page number. The header is held by
 * reference here, so that it survives being taken out of the list and can return.
 */
#include "orders/OrderDeskList.h"

#include <algorithm>

#include "app/ViewBase.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"

void OrderDeskList::bind(tv::ScrollView* list, tv::Widget* header) {
    m_list = list;
    m_header = header;
    if (m_list) m_list->removeAllChildren();
}

bool OrderDeskList::headerShown() const {
    return m_header && m_header->parent() && m_header->isVisible();
}

bool OrderDeskList::hasOrder(const std::string& orderId) const {
    return std::find(m_shownOrderIds.begin(), m_shownOrderIds.end(), orderId) !=
           m_shownOrderIds.end();
}

tv::Widget* OrderDeskList::rowOf(const std::string& orderId) const {
    return m_list ? dynamic_cast<tv::Widget*>(m_list->getChildByName(orderId)) : nullptr;
}

void OrderDeskList::reset(const std::string& zeroText) {
    m_rowCount = 0;
    m_requestMark = 0;
    m_rowsPlaced = 0;
    m_shownOrderIds.clear();
    // The loads are called off before the rows that hold the pictures are removed.
    for (tv::ImageView* picture : m_loadingImages) m_screen.removeLoadImage(picture);
    m_loadingImages.clear();
    if (!m_list) return;
    m_list->removeAllChildren();
    // wantsPage answers no while this is false, so resizing an emptied list cannot request a page.
    m_scrollEventsOn = false;
    m_list->setInnerContainerSize(m_list->contentSize());
    m_scrollEventsOn = true;
    if (!m_header) return;
    if (auto* label = dynamic_cast<tv::Text*>(m_header->getChildByName("Label_neirong")))
        label->setString(zeroText);
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    m_header->setLayoutParameter(place);
    m_list->addChild(m_header.get());
    m_header->setVisible(true);
}

void OrderDeskList::setCount(int count, const std::string& ending) {
    if (!m_header) return;
    if (auto* label = dynamic_cast<tv::Text*>(m_header->getChildByName("Label_neirong")))
        label->setString("你有" + std::to_string(count) + ending);
}

tv::Widget* OrderDeskList::addRow(const tv::Widget& rowTemplate, const std::string& orderId,
                                  float pitch) {
    // Null tells the caller that there is nothing to fill: the order already has a row, or there
    // is no list.
    if (!m_list || hasOrder(orderId)) return nullptr;
    m_shownOrderIds.push_back(orderId);
    tv::Widget* row = rowTemplate.clone();
    row->setVisible(true);
    row->setName(orderId);
    // With the header shown and a pitch of 100, the third row lands at 80 + 2 * 100 = 280; with
    // the header closed, at 200.
    const float top =
        (headerShown() ? kHeaderHeight : 0) + static_cast<float>(m_rowsPlaced) * pitch;
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    place.setMargin(tv::Margin(0, top, 0, 0));
    row->setLayoutParameter(place);
    m_list->addChild(row);
    ++m_rowsPlaced;
    ++m_rowCount;
    return row;
}

void OrderDeskList::finish(float pitch, float footer) {
    if (!m_list) return;
    resize((headerShown() ? kHeaderHeight : 0) + static_cast<float>(m_rowsPlaced) * pitch + footer);
}

void OrderDeskList::resize(float height) {
    const tv::Size view = m_list->contentSize();
    m_scrollEventsOn = false;
    m_list->setInnerContainerSize(height > view.height ? tv::Size(view.width, height) : view);
    m_scrollEventsOn = true;
}

bool OrderDeskList::wantsPage(tv::ScrollEventType type, int pageSize, int& pageNo) {
    if (type != tv::ScrollEventType::ScrollToBottom || !m_scrollEventsOn) return false;
    // With 10 rows and a page size of 10, the mark becomes 20 and page 2 is asked for. Until rows
    // arrive, 10 + 9 = 19 stays below 20 and blocks repeats. If just 4 come, 14 + 9 = 23 passes
    // and page 2 is asked for again; addRow skips what it repeats.
    if (m_rowCount + pageSize - 1 < m_requestMark) return false;
    m_requestMark = m_rowCount + pageSize;
    pageNo = m_rowCount / pageSize + 1;
    return true;
}

// The rows move up into the header's place; later rows of the tab start at the top.
void OrderDeskList::closeHeader() {
    if (!m_list || !m_header || m_header->parent() != m_list->getInnerContainer()) return;
    // headerShown is false from here until the next reset, so addRow and finish leave out the same
    // 80 that the rows lose below.
    m_header->setVisible(false);
    m_header->removeFromParent();
    for (tv::Node* child : m_list->getChildren()) {
        auto* row = dynamic_cast<tv::Widget*>(child);
        const tv::LayoutParameter* current = row ? row->getLayoutParameter() : nullptr;
        if (!current) continue;
        std::unique_ptr<tv::LayoutParameter> moved = current->clone();
        tv::Margin margin = moved->margin();
        margin.top -= kHeaderHeight;
        moved->setMargin(margin);
        row->setLayoutParameter(moved.get());
    }
}

void OrderDeskList::watchPicture(tv::ImageView* picture) {
    if (picture) m_loadingImages.push_back(picture);
}

/*
 * Loads the shadows of one city page by page and appends them below the rows already shown.
 * Entering asks for the first ten, and reaching the bottom asks for five more from offset
 * m_rowCount; the answers arrive in onUpdataList. The first answer fixes the mode, either the
 * empty panel or the list. m_shadows filters out repeated ids and also stores the records that the
 * row callbacks point to, so its entries must live as long as the rows.
 */
#include "social/YingZiSelectView.h"

#include <algorithm>

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "protocol/NetHttp.h"
#include "protocol/YingziListHandler.h"
#include "protocol/YingziListRes.h"

IdCity YingZiSelectView::m_stIdCity;

namespace {

constexpr float kEmptyInnerHeight = 20;

}  // namespace

YingZiSelectView::YingZiSelectView(int viewId) : ViewBase(viewId) {}

tv::Widget* YingZiSelectView::rowOf(int shadowId) const {
    // Works because setData gives each row its shadow's id as tag.
    return m_list ? dynamic_cast<tv::Widget*>(m_list->getChildByTag(shadowId)) : nullptr;
}

void YingZiSelectView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    m_list = find<tv::ScrollView>("ScrollView_center");
    if (m_list) {
        m_rowTemplate = takeTemplate(m_list, "Panel_1");
        m_list->removeAllChildren();
        m_list->setInnerContainerSize(tv::Size(m_list->contentSize().width, kEmptyInnerHeight));
        m_list->addEventListener(
            [this](tv::ScrollView*, tv::ScrollEventType type) { onScrollEvent(type); });
    }
    listen(YingziListHandler::kYingziListSuccess,
           [this](const YingziListRes& page) { onUpdataList(page); });
    if (const auto* handed = static_cast<const IdCity*>(data())) m_stIdCity = *handed;
    m_cityId = m_stIdCity.id;
    setText("Panel_daohang/Label_chengshi", m_stIdCity.name);
    NetHttp::getInstance()->queryYingziList(m_cityId, 0, kFirstPage);
    // Both the empty panel and the list stay hidden until the first answer decides between them.
    if (tv::Widget* empty = find("Panel_center")) empty->setVisible(false);
    if (m_list) m_list->setVisible(false);
}

void YingZiSelectView::onExit() {
    stopListening();
    m_rowTemplate.reset();
    hideBottomBar();
    ViewBase::onExit();
}

void YingZiSelectView::onUpdataList(const YingziListRes& page) {
    // Decided once, so an empty later page does not replace a filled list with the empty panel.
    if (m_mode == Mode::Undecided) m_mode = page.list.empty() ? Mode::NoShadows : Mode::List;
    if (m_mode == Mode::NoShadows) {
        if (tv::Widget* empty = find("Panel_center")) empty->setVisible(true);
        return;
    }
    if (!m_list || !m_rowTemplate) return;
    // Keeps a bottom event raised while the rows and the height change from asking for another
    // page.
    m_canLoad = false;
    m_list->setVisible(true);
    for (const YingziSingle& shadow : page.list) {
        if (m_shadows.count(shadow.id) > 0) continue;
        addRow(shadow);
    }
    const float step = m_rowTemplate->contentSize().height * kRowStep;
    // With a template 200 high the step is 220, so ten rows need 2200. The height never falls
    // below what it was before the first row.
    const float height = std::max(m_innerHeightAtStart, step * static_cast<float>(m_rowsThisVisit));
    m_list->setInnerContainerSize(tv::Size(m_list->getInnerContainerSize().width, height));
    m_canLoad = true;
}

void YingZiSelectView::addRow(const YingziSingle& shadow) {
    if (m_rowsThisVisit == 0) m_innerHeightAtStart = m_list->getInnerContainerSize().height;
    tv::Widget* row = m_rowTemplate->clone();
    // A std::map does not move its entries when others are added, so the pointer passed to setData
    // stays valid as further pages arrive.
    const auto stored = m_shadows.emplace(shadow.id, shadow).first;
    setData(row, &stored->second);
    const float step = row->contentSize().height * kRowStep;
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    // The row is not yet a child, so the count equals its index: the first goes to 0, the third to
    // two steps.
    place.setMargin(tv::Margin(0, static_cast<float>(m_list->getChildrenCount()) * step, 0, 0));
    row->setLayoutParameter(place);
    row->setVisible(true);
    m_list->addChild(row);
    ++m_rowCount;
    ++m_rowsThisVisit;
}

void YingZiSelectView::setData(tv::Widget* row, const YingziSingle* shadow) {
    ViewManger* views = ViewManger::getInstance();
    // The stored copy outlives the call that hands it over; the screens copy it as they enter.
    void* record = const_cast<YingziSingle*>(shadow);
    if (tv::ImageView* head = loadImage(row, "Image_head", shadow->imageid))
        onTap(head, [views, record] { views->showView(ViewId::YingZiInfoView, record); });
    setText(row, "Label_name", shadow->name);
    setText(row, "Label_aihaolei", getUtf8(shadow->hobby, kHobbyChars) + kCut);
    setText(row, "Label_xingzuolei", shadow->constellation);
    setText(row, "Label_linianlei", getUtf8(shadow->concept_, kConceptChars) + kCut);
    setText(row, "Label_pinglunlei", "");
    if (tv::Widget* hire = find(row, "Button_qingtachuli"))
        onTap(hire, [views, record] { views->showView(ViewId::ShadowProcessView, record); });
    row->setTag(shadow->id);
}

void YingZiSelectView::onScrollEvent(tv::ScrollEventType type) {
    if (type != tv::ScrollEventType::ScrollToBottom || !m_canLoad) return;
    // Stops repeated requests. With 10 rows the first event sets the expectation to 15 and asks;
    // another before the answer finds 14 below 15 and returns. A page that brings nothing new
    // leaves it that way, while even one new row allows the next request.
    if (m_rowCount + kNextPage - 1 < m_rowsExpected) return;
    m_rowsExpected = m_rowCount + kNextPage;
    NetHttp::getInstance()->queryYingziList(m_cityId, m_rowCount, kNextPage);
}

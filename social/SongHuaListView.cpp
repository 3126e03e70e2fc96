/*
 * Lists the people who gave flowers, one row each, and opens a giver's diary when the portrait is
 * tapped. Entering empties the scroll view, keeping one row as template, and then asks for a page;
 * the answer appends a row for each giver not yet shown. A row's place follows from the number of
 * children already in the container, and its tag is the giver's id, which rowOf uses to find it
 * again.
 */
#include "social/SongHuaListView.h"

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "protocol/NetHttp.h"
#include "protocol/SonghuaListHandler.h"
#include "protocol/SonghuaListRes.h"
#include "protocol/SonghuaSingle.h"

namespace {

constexpr double kRowStepFactor = 1.1;

}  // namespace

SongHuaListView::SongHuaListView(int viewId) : ViewBase(viewId) {}

tv::Widget* SongHuaListView::rowOf(int userId) const {
    if (!m_scrollView) return nullptr;
    return dynamic_cast<tv::Widget*>(m_scrollView->getInnerContainer()->getChildByTag(userId));
}

void SongHuaListView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    m_scrollView = find<tv::ScrollView>("ScrollView_songhua");
    if (m_scrollView) {
        m_rowTemplate = takeTemplate(m_scrollView, "Panel_1");
        // Must follow takeTemplate, which needs the sample row. Children left over from the layout
        // would be counted as rows by addRow and push the real ones down.
        m_scrollView->removeAllChildren();
        m_scrollView->setInnerContainerSize(
            tv::Size(m_scrollView->getInnerContainerSize().width, kEmptyHeight));
    }
    listen(SonghuaListHandler::kSonghuaListSuccess,
           [this](const SonghuaListRes& page) { onUpdataList(page); });
    NetHttp::getInstance()->querySonghuaList(value().asString(), m_rowCount, kPageSize);
}

void SongHuaListView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void SongHuaListView::onUpdataList(const SonghuaListRes& page) {
    if (!m_scrollView || !m_rowTemplate) return;
    // The height is read once, before any row is added, so later growth of the container does not
    // raise the threshold in addRow.
    if (!m_answerSeen) m_baseHeight = m_scrollView->getInnerContainerSize().height;
    m_answerSeen = true;
    for (const SonghuaSingle& giver : page.list) {
        // A giver who is already listed gets no second row but still counts, so m_rowCount follows
        // the entries received, not the rows shown.
        if (!rowOf(giver.id)) addRow(giver);
        ++m_rowCount;
    }
}

void SongHuaListView::addRow(const SonghuaSingle& giver) {
    tv::Widget* row = m_rowTemplate->clone();
    setData(row, giver);
    const double step = static_cast<double>(row->contentSize().height) * kRowStepFactor;
    // Counted before the new row is added, so it is that row's index. With a row height of 100 the
    // step is 110, and the third row gets a top margin of 220.
    const double rows = static_cast<double>(m_scrollView->getInnerContainer()->childrenCount());
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    // The template's margins are taken over first, so the row keeps its left inset; only the top
    // is then replaced.
    if (const tv::LayoutParameter* model = m_rowTemplate->getLayoutParameter())
        place.setMargin(model->margin());
    tv::Margin margin = place.margin();
    margin.top = static_cast<float>(step * rows);
    place.setMargin(margin);
    m_listHeight += step;
    // The container grows only once the rows fill it: with a base height of 500 and a step of 110,
    // four rows (440) leave it alone and the fifth sets it to 550.
    if (m_listHeight >= m_baseHeight)
        m_scrollView->setInnerContainerSize(tv::Size(m_scrollView->getInnerContainerSize().width,
                                                     static_cast<float>(m_listHeight)));
    row->setLayoutParameter(place);
    m_scrollView->addChild(row);
}

void SongHuaListView::setData(tv::Widget* row, const SonghuaSingle& giver) {
    row->setTag(giver.id);
    onTap(loadImage(row, "Image_head", giver.photo), [id = giver.id] {
        ViewManger::getInstance()->showView(ViewId::ChuanDaRijiView, tv::Value(id));
    });
    setText(row, "Label_name", giver.nick_name);
    setText(row, "Label_fensixiushu", std::to_string(giver.fensixiu));
    setText(row, "Label_guanzhushu", std::to_string(giver.guanzhuCount));
}

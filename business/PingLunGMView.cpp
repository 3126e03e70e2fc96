/*
 * Shows a list of comments that grows by one page at a time. onEnter() binds the list, takes the
 * row template and listens for replies before it asks for page 0. Each reply passes through
 * onPinglunBack(), which skips orders already shown and lets addRow() clone the template for the
 * rest. Reaching the bottom asks for a further page, worked out from the number of rows.
 */
#include "business/PingLunGMView.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalUtils.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "protocol/NetHttp.h"
#include "protocol/PinglunMgrHandler.h"
#include "protocol/PinglunMgrInfo.h"

namespace {

constexpr const char* kDetails = "Panel_1_1";

std::string scoreText(float score) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(score));
    return text;
}

}  // namespace

PingLunGMView::PingLunGMView(int viewId) : ViewBase(viewId) {}

void PingLunGMView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack("Image_daohang/Button_5");
    m_list = find<tv::ScrollView>("ScrollView_center");
    if (m_list) {
        m_list->setDirection(tv::ScrollDirection::Vertical);
        m_list->addEventListener(
            [this](tv::ScrollView*, tv::ScrollEventType type) { userScrollEvent(type); });
    }
    m_rowTemplate = takeTemplate(m_list, "Panel_1");
    listen(PinglunMgrHandler::kPingLunMgrList,
           [this](const std::vector<PinglunMgrInfo>& comments) { onPinglunBack(comments); });
    requestPage(0);
}

void PingLunGMView::requestPage(int page) {
    NetHttp::getInstance()->queryPinglunMgrList(value().asInt(), page, kPageSize, kNewestFirst);
}

void PingLunGMView::userScrollEvent(tv::ScrollEventType type) {
    // m_morePages stays false until a reply with comments has arrived, so an early scroll doesn't
    // ask for a page.
    if (type != tv::ScrollEventType::ScrollToBottom || !m_morePages || !m_list) return;
    // With 8 rows and 4 per page this asks for page 2, as pages count from 0. With 6 rows it asks
    // for page 1 again, and isShown() filters out the repeats.
    requestPage(static_cast<int>(m_list->getChildrenCount()) / kPageSize);
}

int PingLunGMView::starsFor(float score) {
    // Written as a negated test so that NaN also gives 0 stars; a plain "score < 2" would let it
    // through to the cast.
    if (!(score >= 2)) return 0;
    if (score >= 2 * kMaxStars) return kMaxStars;
    // The cast drops the fraction: a score of 7 gives 3 stars.
    return static_cast<int>(score / 2);
}

bool PingLunGMView::isShown(const std::string& orderId) const {
    return std::find(m_shownOrderIds.begin(), m_shownOrderIds.end(), orderId) !=
           m_shownOrderIds.end();
}

void PingLunGMView::onPinglunBack(const std::vector<PinglunMgrInfo>& comments) {
    if (comments.empty() || !m_list || !m_rowTemplate) return;
    int rows = static_cast<int>(m_list->getChildrenCount());
    for (const PinglunMgrInfo& comment : comments) {
        if (isShown(comment.orderId)) continue;
        m_shownOrderIds.push_back(comment.orderId);
        addRow(comment, rows);
        ++rows;
    }
    m_morePages = true;
}

void PingLunGMView::addRow(const PinglunMgrInfo& comment, int index) {
    tv::Widget* row = m_rowTemplate->clone();
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    // For index 2 the top margin is 300 * 2 + 30 = 630.
    place.setMargin(tv::Margin(0, kRowStep * static_cast<float>(index) + kFirstRowTop, 0, 0));
    row->setLayoutParameter(place);
    loadImage(row, "Image_head", comment.photo);
    setText(row, "Label_name", comment.nick_name);
    tv::Widget* details = find(row, kDetails);
    loadImage(details, "Image_tu", comment.collocationImageUrl);
    setText(details, "Label_dingdanhao1", comment.orderId);
    setText(details, "Label_shijian1", comment.createDate);
    setText(details, "Label_pingfen1", scoreText(comment.score));
    setText(details, "Label_pingyu1", comment.commentContent);
    const int stars = starsFor(comment.score);
    for (int k = 1; k <= stars; ++k)
        if (tv::Widget* star = find(details, "Image_" + std::to_string(k) + "_1"))
            star->setVisible(true);
    m_list->addChild(row);
    const tv::Size inner = m_list->getInnerContainerSize();
    // Height needed to hold this row: index 2 needs 3 * 300 + 30 = 930. The container is only made
    // taller here, never shorter.
    const float needed = static_cast<float>(index + 1) * kRowStep + kFirstRowTop;
    if (needed > inner.height) m_list->setInnerContainerSize(tv::Size(inner.width, needed));
}

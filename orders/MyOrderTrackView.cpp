/*
 * Fills a scroll list with one order's header fields and a column of lines cloned from a template.
 * onEnter prepares the template and the listener, then sends the query with the order id the view
 * was opened with. The answer arrives in onUpdataList, which rewrites the header, drops the
 * earlier lines and lays out the new ones. m_lines remembers the lines added, so that removeLines
 * can take out exactly those.
 */
#include "orders/MyOrderTrackView.h"

#include "app/GlobalUtils.h"
#include "orders/OrderHandOver.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "protocol/MyOrderTrackHandler.h"
#include "protocol/MyOrderTrackRes.h"
#include "protocol/NetHttp.h"

MyOrderTrackView::MyOrderTrackView(int viewId) : ViewBase(viewId) {}

void MyOrderTrackView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    m_lineTemplate = takeTemplate("ScrollView_center/Panel_1");
    // The listener is in place before the query goes out, so the answer has somewhere to land.
    listen(MyOrderTrackHandler::kMyOrderTrackBack,
           [this](const MyOrderTrackRes& track) { onUpdataList(track); });
    NetHttp::getInstance()->queryMyOrderTrack(value().asString());
}

void MyOrderTrackView::onExit() {
    m_lineTemplate.reset();
    m_lines.clear();
    stopListening();
    ViewBase::onExit();
}

void MyOrderTrackView::onUpdataList(const MyOrderTrackRes& track) {
    auto* list = find<tv::ScrollView>("ScrollView_center");
    if (!list || !m_lineTemplate) return;
    loadImage(list, "Panel_dingdan/Image_head", track.photo);
    setText(list, "Panel_dingdan/Label_name", track.name);
    setText(list, "Panel_dingdan/Label_jiage_0", OrderHandOver::price(track.price));
    setText(list, "Panel_dingdan/Label_time_0", track.createDate);
    removeLines(list);
    const float rowHeight = m_lineTemplate->contentSize().height;
    for (size_t i = 0; i < track.steps.size(); ++i) {
        const MyOrderTrackSingle& step = track.steps[i];
        tv::Widget* line = m_lineTemplate->clone();
        loadImage(line, "Image_head", step.photo);
        setText(line, "Label_time", step.date);
        setText(line, "Label_neirong", step.description);
        tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
        place.setMargin(tv::Margin(0, static_cast<float>(i) * rowHeight + kHeaderHeight, 0, 0));
        line->setLayoutParameter(place);
        list->addChild(line);
        m_lines.emplace_back(line);
    }
    const float height = static_cast<float>(track.steps.size()) * rowHeight + kHeaderHeight;
    const tv::Size view = list->contentSize();
    // Short content keeps the view's own size, so the inner container is not lower than the
    // visible list.
    list->setInnerContainerSize(height > view.height ? tv::Size(view.width, height) : view);
    if (tv::Widget* bar = find(list, "Panel_32")) {
        bar->setContentSize(
            tv::Size(bar->contentSize().width, list->getInnerContainerSize().height));
    }
}

// The lines of the answer before go, with the head pictures they still wait for.
void MyOrderTrackView::removeLines(tv::ScrollView* list) {
    // The list also holds fixed panels such as Panel_dingdan, so the lines are removed one by one
    // instead of emptying it.
    for (const auto& line : m_lines) {
        if (auto* head = find<tv::ImageView>(line.get(), "Image_head")) removeLoadImage(head);
        list->removeChild(line.get());
    }
    m_lines.clear();
}

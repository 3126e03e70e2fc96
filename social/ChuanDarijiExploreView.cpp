/*
 * Shows one of the logged-in user's own diaries from two separate requests, one for the detail and
 * one for the flower givers. Each answer fills its own part of the page, so they may arrive in
 * either order. Deleting takes a tap on the delete label, a confirmation and a server answer, and
 * only that answer leaves the page. Both requests and the delete need the order id of the handed
 * record.
 */
#include "social/ChuanDarijiExploreView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/NetHttp.h"
#include "protocol/SonghuaListHandler.h"
#include "protocol/SonghuaListRes.h"
#include "protocol/chuandarijiHandler.h"
#include "protocol/chuandarijidarendetailHandler.h"
#include "protocol/weardiarydetaildata.h"
#include "social/DiaryGrid.h"

namespace {

// Ordinary users have no constant here: a diary with another userType than these two keeps its
// delete button.
enum Kind { kStylist = 1, kCelebrity = 2 };

constexpr const char* kList = "ScrollView_head";
constexpr const char* kHeaderBlock = "ScrollView_head/Panel_1";
constexpr const char* kFlower = "ScrollView_head/Image_hua";
constexpr const char* kFlowerCount = "ScrollView_head/Label_num";
constexpr const char* kDeleteButton = "Panel_daohang/Label_shanchu";
constexpr const char* kConfirm = "Panel_main3";

int loggedInUser() { return DataCenter::getInstance()->m_userId; }

// Accepts null, so the result of find or setText can be passed in directly.
void show(tv::Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

}  // namespace

ChuanDarijiExploreView::ChuanDarijiExploreView(int viewId) : ViewBase(viewId) {}

ChuanDarijiExploreView::~ChuanDarijiExploreView() = default;

void ChuanDarijiExploreView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    if (const auto* handed = static_cast<const DiaryRecord*>(data())) m_record = *handed;
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    // The author block and the flowers stay hidden until onExploreParson has real values for them.
    show(find(kHeaderBlock), false);
    show(find(kFlower), false);
    show(find(kFlowerCount), false);
    // Reads m_record.userType, so it must come after the record has been copied.
    bindDelete();
    // Each giver's frame is a clone of this one, so it has to be taken before the givers' answer
    // arrives.
    m_headTemplate = takeTemplate(std::string(kList) + "/Panel_head");
    setText(std::string(kHeaderBlock) + "/Label_name", "");
    if (auto* list = find<tv::ScrollView>(kList)) {
        list->setDirection(tv::ScrollDirection::Vertical);
        const tv::Size inner = list->getInnerContainerSize();
        // Adds 100 to the scrollable height and keeps the width: an inner height of 1000 becomes
        // 1100.
        list->setInnerContainerSize(tv::Size(inner.width, inner.height + kExtraHeight));
    }
    listen(chuandarijiHandler::kDiaryDetailInfo,
           [this](const weardiarydetaildata& detail) { onExploreParson(detail); });
    listen(SonghuaListHandler::kSonghuaListSuccess,
           [this](const SonghuaListRes& givers) { onSonghualists(givers); });
    listen(chuandarijidarendetailHandler::kDiaryDelete,
           [this](const int& deleted) { onDelChuandariji(deleted); });
    // Without an order id nothing is requested and the author block stays hidden, but the back
    // button already works.
    if (m_record.orderId.empty()) return;
    NetHttp* net = NetHttp::getInstance();
    net->querydiarydetailinfo(m_record.orderId, loggedInUser());
    // Twelve givers at six a row fill two rows.
    net->querySonghuaList(m_record.orderId, 0, kGiversAsked);
}

void ChuanDarijiExploreView::onExit() {
    stopListening();
    ViewBase::onExit();
}

// Stylists' and celebrities' diaries stay.
void ChuanDarijiExploreView::bindDelete() {
    show(find(kConfirm), false);
    tv::Widget* remove = find(kDeleteButton);
    if (!remove) return;
    // The type comes from the handed record because the detail has not arrived at this point.
    // Returning here also leaves the confirmation panel without handlers, and it stays hidden.
    if (m_record.userType == kStylist || m_record.userType == kCelebrity) {
        remove->setVisible(false);
        return;
    }
    // This tap only opens the confirmation; the request is sent from the label inside the panel.
    onTap(remove, [this] { show(find(kConfirm), true); });
    onTap(find("Panel_main3/Label_quxiao"), [this] { show(find(kConfirm), false); });
    onTap(find("Panel_main3/Label_shanchu"), [this] { onConfirmDelete(); });
}

void ChuanDarijiExploreView::onExploreParson(const weardiarydetaildata& detail) {
    // An answer without an order id carries no diary, so the page stays as it is.
    if (detail.orderId.empty()) return;
    const std::string header = kHeaderBlock;
    show(find(header), true);
    show(find(header + "/Image_143"), detail.userType == kCelebrity);
    // A celebrity is shown by name, everyone else by nick_name.
    const std::string& author = detail.userType == kCelebrity ? detail.name : detail.nick_name;
    setText(header + "/Label_name", author + kWordsSuffix);
    setText(header + "/Label_fensi", detail.date);
    setText(header + "/Label_mingyan", detail.demand);
    show(find(kFlower), true);
    show(setText(kFlowerCount, std::to_string(detail.followers)), true);
    loadImage(std::string(kList) + "/Panel_zhaopian/Image_zhenrenxiu", detail.collocationImageUrl);
    std::vector<std::string> urls;
    for (const auto& picture : detail.GoGe) urls.push_back(picture.imageUrl);
    // A diary without pictures gets no grid.
    if (!urls.empty())
        DiaryGrid::add(find(std::string(kList) + "/Panel_zhaopian/Panel_jiugongge"), urls,
                       rootWidget(), {});
}

// Six frames a row; each shows the giver's head and name.
void ChuanDarijiExploreView::onSonghualists(const SonghuaListRes& givers) {
    auto* list = find<tv::ScrollView>(kList);
    // Leaving before the loop keeps m_giverCount equal to the number of frames really added.
    if (!list || !m_headTemplate) return;
    for (const auto& giver : givers.list) {
        // The count runs on across answers, so a further batch continues after the frames already
        // placed instead of covering them.
        const int i = m_giverCount++;
        tv::Widget* frame = m_headTemplate->clone();
        tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
        // The row uses integer division before the conversion to float. For i = 7 the column is 1
        // and the row is 1, which gives a left margin of 1 * 108 + 40 = 148 and a top margin of 1
        // * 156 + 830 = 986.
        place.setMargin(
            tv::Margin(static_cast<float>(i % kGiversPerRow) * kGiverStep + kGiverLeft,
                       static_cast<float>(i / kGiversPerRow) * kGiverRowStep + kGiverTop, 0, 0));
        frame->setLayoutParameter(place);
        loadImage(frame, "Image_head", giver.photo);
        setText(frame, "Label_name", giver.nick_name);
        list->addChild(frame);
    }
}

void ChuanDarijiExploreView::onConfirmDelete() {
    show(find(kConfirm), false);
    // The page stays open after the request; onDelChuandariji decides whether to leave.
    if (!m_record.orderId.empty()) NetHttp::getInstance()->delChuandariji(m_record.orderId);
}

// The list opens again only once the server has deleted the diary; a refusal (shown by the
// parser, with no event) leaves the diary here to be deleted again.
void ChuanDarijiExploreView::onDelChuandariji(int deleted) {
    if (deleted != 0) onBackKey();
}

void ChuanDarijiExploreView::onBackKey() {
    ViewManger* views = ViewManger::getInstance();
    // The diary belongs to the logged-in user, so the list is opened for that id; the page then
    // drops out of the history, so going back from the list does not return to a diary that may be
    // deleted.
    views->showView(ViewId::ChuanDaRijiView, tv::Value(loggedInUser()));
    views->removeFromHistory(ViewId::ChuanDarijiExploreView);
}

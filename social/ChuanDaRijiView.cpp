/*
 * Shows a user's outfit diaries as a scrolling list, with flowers to send and pictures that open a
 * diary. onEnter decides whose list it is: one's own is requested at once, another user's only
 * after the privacy answer allows it. Pages arrive in onRijiBack, which fills the header and adds
 * one row per new diary. Rows are numbered from 1, and that number links m_rows, m_diaryRows and
 * m_flowerRows with the tap handlers. A flower is matched to its answer by order id through
 * m_flowersOnTheirWay.
 */
#include "social/ChuanDaRijiView.h"

#include <algorithm>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"
#include "protocol/ChuandarijiInfo.h"
#include "protocol/CommonHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/RijiUserInfo.h"
#include "protocol/SongHuaRes.h"
#include "social/ChuanRijiGogeopr.h"
#include "social/DataHelper.h"
#include "social/DiaryGrid.h"
#include "social/HisInfo.h"

namespace {

constexpr int kOrdinaryUser = 3;
constexpr int kCelebrity = 2;
constexpr tv::Color3B kWhite{255, 255, 255};

constexpr const char* kHeader = "ScrollView_main/";
constexpr const char* kFlower = "Image_hua";
constexpr const char* kFlowerCount = "Label_num";
constexpr const char* kGrid = "Panel_tupian/Panel_jiugongge";

int loggedInUser() { return DataCenter::getInstance()->m_userId; }

ViewManger* views() { return ViewManger::getInstance(); }

}  // namespace

ChuanDaRijiView::ChuanDaRijiView(int viewId) : ViewBase(viewId) {}

ChuanDaRijiView::~ChuanDaRijiView() = default;

bool ChuanDaRijiView::isOwnList() const { return m_ownerId == loggedInUser(); }

tv::Widget* ChuanDaRijiView::rowAt(int row) const {
    const auto found = m_rows.find(row);
    return found == m_rows.end() ? nullptr : found->second;
}

// --- entering and leaving

void ChuanDaRijiView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    m_scrollView = find<tv::ScrollView>("ScrollView_main");
    setText(std::string(kHeader) + "Label_name", "");
    if (m_scrollView) {
        m_scrollView->setDirection(tv::ScrollDirection::Vertical);
        m_scrollView->addEventListener(
            [this](tv::ScrollView*, tv::ScrollEventType type) { userScrollEvent(type); });
    }
    m_rowTemplate = takeTemplate(m_scrollView, "Panel_1");
    // The listeners are set before a request goes out below, so its answer finds them in place.
    addEvt();
    // No value means the logged-in user's own diaries, otherwise the value is the owner's id. It
    // must be set before isOwnList is asked and before a page is requested.
    m_ownerId = value().isNull() ? loggedInUser() : value().asInt();
    bindHeader();
    if (isOwnList()) {
        showOwnHeader();
        requestPage(0);
        return;
    }
    setText("Panel_daohang/Label_biaoti", kTitleSuffix);
    // Another user's diaries are not requested yet; onPraviceBack asks for the first page once the
    // answer permits it.
    NetHttp::getInstance()->queryHisPravice(m_ownerId, kDiaryPrivacy);
}

void ChuanDaRijiView::onExit() {
    stopListening();
    hideBottomBar();
    ViewBase::onExit();
}

void ChuanDaRijiView::addEvt() {
    listen(chuandarijiHandler::kChuandarijiInfoList,
           [this](const chuandarijiHandler::DiaryPage& page) { onRijiBack(page); });
    listen(CommonHandler::kPraviceBack, [this](const int& fit) { onPraviceBack(fit); });
    listen(CommonHandler::kSongHuaResult,
           [this](const SongHuaRes& result) { onSongHuaBack(result); });
}

void ChuanDaRijiView::bindHeader() {
    const std::string header = kHeader;
    onTap(find(header + "Image_head"),
          [this] { views()->showView(ViewId::HeadShowView, tv::Value(m_ownerId)); });
    onTap(find(header + "Label_guanzhu"), [this] {
        // The follow list copies the owner while it enters, before this call returns.
        HisInfo owner{m_ownerId, m_ownerName, m_ownerPhoto};
        views()->showView(ViewId::HisAttentionListView, static_cast<void*>(&owner));
    });
    onTap(find(header + "Label_ziliao"),
          [this] { views()->showView(ViewId::DarenInfoDetailView, tv::Value(m_ownerId)); });
    onTap(find(header + "Label_yigui"),
          [this] { views()->showView(ViewId::TaDeYiGuiView, tv::Value(m_ownerId)); });
}

void ChuanDaRijiView::showOwnHeader() {
    if (tv::Text* title = setText("Panel_daohang/Label_biaoti", kOwnTitle))
        title->setTextColor(kWhite);
    const std::string header = kHeader;
    // bindHeader has already given these links their taps; on one's own list they are merely
    // hidden.
    for (const char* link : {"Label_guanzhu", "Label_ziliao", "Label_yigui"})
        if (tv::Widget* widget = find(header + link)) widget->setVisible(false);
    for (const char* link : {"Image_link_1", "Image_link_2", "Image_link_3"})
        if (tv::Widget* widget = findOptional(rootWidget(), header + link))
            widget->setVisible(false);
    if (tv::Widget* caption = find(header + "Label_riji")) caption->setVisible(true);
    tv::Widget* write = find(header + "Button_rizhi");
    if (!write) return;
    write->setVisible(true);
    onTap(write, [] {
        views()->showView(ViewId::ChuanDarijiCreateView);
        views()->removeFromHistory(ViewId::ChuanDaRijiView);
    });
}

void ChuanDaRijiView::requestPage(int page) {
    NetHttp::getInstance()->querychuandarijilist(m_ownerId, loggedInUser(), page, kPageSize);
}

void ChuanDaRijiView::onPraviceBack(int fit) {
    // Anything but 0 allows the list to load. With 0 no page is requested and a panel of the
    // layout is shown instead.
    if (fit != 0) {
        requestPage(0);
        return;
    }
    if (tv::Widget* hidden = find("Panel_58")) hidden->setVisible(true);
}

// --- the diaries

void ChuanDaRijiView::onRijiBack(const chuandarijiHandler::DiaryPage& page) {
    const auto* owners = page.first;
    const auto* diaries = page.second;
    // An empty page returns before m_loaded is set, so it does not by itself enable loading by
    // scrolling.
    if (!diaries || diaries->empty()) return;
    // The owner goes first because the title below reads the name back from the label that
    // showOwner fills.
    if (owners && !owners->empty()) showOwner(owners->front());
    const tv::Text* nameLabel = find<tv::Text>(std::string(kHeader) + "Label_name");
    const std::string name = nameLabel ? nameLabel->getString() : "";
    setText("Panel_daohang/Label_biaoti", isOwnList() ? kOwnTitle : name + kTitleSuffix);
    if (m_scrollView && m_rowTemplate) {
        for (const ChuandarijiInfo& diary : *diaries) {
            // Diaries are recognised by order id, since a page may be asked for again. With three
            // rows, page 1 comes back: its first diary is skipped and a new second one becomes row
            // 4.
            if (std::find(m_orderIds.begin(), m_orderIds.end(), diary.orderId) != m_orderIds.end())
                continue;
            addRow(diary);
        }
    }
    m_loaded = true;
}

void ChuanDaRijiView::showOwner(const RijiUserInfo& owner) {
    const std::string header = kHeader;
    // The picture has its own flag and is tried before the name's early return, so an owner whose
    // photo was empty on the first page can still get one from a later page.
    if (!owner.photo.empty() && !m_headShown) {
        m_headShown = true;
        m_ownerPhoto = owner.photo;
        loadImage(header + "Image_head", owner.photo);
    }
    if (m_nameShown) return;
    // A celebrity goes by name, everybody else by nickname. The result is also what the follow
    // list receives from the header's tap.
    m_ownerName = owner.userType == kCelebrity ? owner.name : owner.nick_name;
    setText(header + "Label_name", m_ownerName);
    m_nameShown = true;
}

void ChuanDaRijiView::addRow(const ChuandarijiInfo& diary) {
    m_orderIds.push_back(diary.orderId);
    ++m_rowCount;
    // The number is counted up first, so the first row is 1. It is the key in all the row maps and
    // is captured by the taps, so a row must keep it for as long as it is shown.
    const int n = m_rowCount;
    tv::Widget* row = m_rowTemplate->clone();
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    // Row 1 sits at kFirstRowTop and row 3 two steps lower, at kFirstRowTop + 2 * kRowStep. Rows
    // are placed by number alone, so their real height plays no part.
    place.setMargin(tv::Margin(0, kFirstRowTop + kRowStep * static_cast<float>(n - 1), 0, 0));
    row->setLayoutParameter(place);
    setDate(row, diary.date);
    setText(row, "Label_neirong", diary.demand);
    setText(row, kFlowerCount, std::to_string(diary.followers));
    if (tv::Widget* badge = find(row, "Panel_tupian/Image_biaoji")) {
        // An ordinary user has no badge and a celebrity gets its own picture; another type keeps
        // the badge from the template.
        if (diary.userType == kOrdinaryUser) badge->setVisible(false);
        if (diary.userType == kCelebrity)
            setPicture(row, "Panel_tupian/Image_biaoji", kCelebrityBadge);
    }
    setFlower(row, n, diary);
    m_diaryRows[n] = diarydetail{diary.userType, diary.orderId, m_ownerId};
    setPictures(row, n, diary);
    m_scrollView->addChild(row);
    m_rows[n] = row;
    const tv::Size inner = m_scrollView->getInnerContainerSize();
    // The container only ever grows here. The height needed is tested without kBottomRoom but set
    // with it: for row 2 the test is 2 * kRowStep + kFirstRowTop, and a container already that
    // tall stays as it is.
    if (inner.height < kRowStep * static_cast<float>(n) + kFirstRowTop) {
        m_scrollView->setInnerContainerSize(
            tv::Size(inner.width, kRowStep * static_cast<float>(n) + kFirstRowTop + kBottomRoom));
    }
}

void ChuanDaRijiView::setDate(tv::Widget* row, const std::string& date) {
    DataHelper helper(date.c_str());
    // Today's row stays as the template has it. Yesterday's puts the date into the same panel, and
    // an older one swaps that panel for a second one showing day and month.
    if (helper.IsToday()) return;
    if (helper.IsYestoday()) {
        setText(row, "Panel_time/Label_1", date);
        return;
    }
    if (tv::Widget* today = find(row, "Panel_time")) today->setVisible(false);
    if (tv::Widget* day = find(row, "Panel_time_0")) day->setVisible(true);
    setText(row, "Panel_time_0/Label_1", helper.GetDay());
    setText(row, "Panel_time_0/Label_1_0", helper.GetMonth() + kMonthSuffix);
}

// A flower not yet given can be sent; it shows as given once the server has taken it.
void ChuanDaRijiView::setFlower(tv::Widget* row, int n, const ChuandarijiInfo& diary) {
    // A flower already given keeps the template's picture and gets neither a tap nor an entry in
    // m_flowerRows.
    if (diary.isSend != 0) return;
    m_flowerRows[n] = sendfollowerinfo{diary.orderId, diary.followers};
    tv::ImageView* flower = setPicture(row, kFlower, kFlowerOpen);
    if (!flower) return;
    flower->setTag(n);
    onTap(flower, [this, n] { onFlowerTap(n); });
}

void ChuanDaRijiView::setPictures(tv::Widget* row, int n, const ChuandarijiInfo& diary) {
    tv::Widget* panel = find(row, kGrid);
    if (!panel) return;
    panel->setTag(n);
    std::vector<std::string> urls;
    for (const auto& picture : diary.GoGe) urls.push_back(picture.imageUrl);
    // With no pictures the whole panel opens the diary. Otherwise the grid handles the taps,
    // through a handler that is given this view and the row number.
    if (urls.empty()) {
        onTap(panel, [this, n] { onOpenDiary(n); });
        return;
    }
    DiaryGrid::add(panel, urls, nullptr, Sudoku::TapHandler(ChuanRijiGogeopr(this, n)));
}

// --- taps

void ChuanDaRijiView::onFlowerTap(int row) {
    const auto found = m_flowerRows.find(row);
    // No entry means the flower was already given, either when the row was built or by a confirmed
    // tap since.
    if (found == m_flowerRows.end()) return;
    const std::string orderId = found->second.orderId;
    // One request per order at a time: a second tap before the answer sends nothing.
    if (m_flowersOnTheirWay.count(orderId) > 0) return;
    // A logged-out user is sent to the login instead; nothing is on its way then.
    if (DataCenter::getInstance()->checkLogin()) m_flowersOnTheirWay[orderId] = row;
    NetHttp::getInstance()->sendFlower(orderId, loggedInUser());
}

void ChuanDaRijiView::onSongHuaBack(const SongHuaRes& result) {
    const auto found = m_flowersOnTheirWay.find(result.orderId);
    // The answer names the order, not the row, and one this view is not waiting for is ignored.
    if (found == m_flowersOnTheirWay.end()) return;
    const int row = found->second;
    // The entry goes before the code is checked, so after a refusal the flower can be tapped and
    // sent again. The row number is copied first because erasing ends the iterator's validity.
    m_flowersOnTheirWay.erase(found);
    if (result.code != 1) return;
    m_flowerRows.erase(row);
    tv::Widget* shown = rowAt(row);
    if (!shown) return;
    if (tv::ImageView* flower = setPicture(shown, kFlower, kFlowerGiven)) {
        // Touch is switched off and the handler replaced by an empty one, so a flower that was
        // given no longer reacts.
        flower->setTouchEnabled(false);
        flower->addClickEventListener({});
    }
    // The count shown is the one in the answer, not the old one plus 1, so flowers from others are
    // included if the server counts them.
    setText(shown, kFlowerCount, std::to_string(result.flowersCount));
}

void ChuanDaRijiView::onOpenDiary(int row) {
    const auto found = m_diaryRows.find(row);
    if (found == m_diaryRows.end()) return;
    // The diary screens copy the record while they enter, before this call returns.
    diarydetail diary = found->second;
    const int target = isOwnList() ? ViewId::ChuanDarijiExploreView : ViewId::ChuanDarijiUserView;
    views()->showView(target, static_cast<void*>(&diary));
    views()->removeFromHistory(ViewId::ChuanDaRijiView);
}

// Two diaries a page: page 1 after two rows, page 2 after four. After a short page the same page
// is asked once more; its diaries are all repeats, so nothing more is asked until a row is added.
void ChuanDaRijiView::userScrollEvent(tv::ScrollEventType type) {
    if (type != tv::ScrollEventType::ScrollToBottom || !m_loaded) return;
    // After a request at 2 rows m_nextLoadAt is 4. Still at 2 rows, 3 < 4 stops a repeat; at 3
    // rows, 4 < 4 is false and page 3 / 2 = 1 is asked again; at 4 rows it is page 2.
    if (m_rowCount + 1 < m_nextLoadAt) return;
    // The mark is raised before the request, so further bottom events while the answer is awaited
    // ask for nothing.
    m_nextLoadAt = m_rowCount + 2;
    requestPage(m_rowCount / kPageSize);
}

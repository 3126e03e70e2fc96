/*
 * Runs searches from typed text, a history row or a hot name, and turns the hits into rows of the
 * list for their kind. search() gives each one a fresh tag and remembers its kind and text for the
 * later pages that scrolling asks for; onSearchBack drops answers whose serial is not the latest.
 * Rows are cloned from templates taken on entering and placed by m_rowCount, which goes back to 0
 * with each new search. Shown hits also enter the stored history.
 */
#include "social/SearchPageView.h"

#include <cstdio>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TextFieldEx.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/Log.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/NetHttp.h"
#include "protocol/darensearch.h"
#include "protocol/hotperson.h"
#include "protocol/mingrensearch.h"
#include "protocol/usesrsearch.h"

namespace {

constexpr const char* kHint = "Image_sousuolan/Label_sousuo";
constexpr const char* kHistoryList = "Panel_sousuojilu/ScrollView_18";
// The cursor field's place, as the search bar's design wants it.
constexpr float kCursorHeight = 0;
constexpr float kCursorYOffset = -8;
constexpr float kCursorXFactor = 0.9f;
constexpr tv::Color3B kBlack{0, 0, 0};

// Tags of searches are unique in the process, so an answer to a search of an earlier visit is
// never taken for one of this visit.
int nextSearchSerial() {
    static int serial = 0;
    return ++serial;
}

// Serial 7 and page 0 give "7/0". Later pages of that search keep the 7, which is how onSearchBack
// knows they belong together.
std::string searchTag(int serial, int pageNo) {
    return std::to_string(serial) + "/" + std::to_string(pageNo);
}

// The serial part of a tag.
std::string serialOf(const std::string& tag) { return tag.substr(0, tag.find('/')); }

// The part after the slash must be exactly "0": "7/0" passes, while "7/10" and an empty tag do
// not.
bool isFirstPage(const std::string& tag) {
    const size_t slash = tag.find('/');
    return slash != std::string::npos && tag.substr(slash + 1) == "0";
}

std::string orElse(const std::string& text, const std::string& fallback) {
    return text.empty() ? fallback : text;
}

// The name a hit is shown under and the one its history entry and hot-search report use.
std::string shownName(const searchcommon& hit) {
    if (hit.userType == searchcommon::kCelebrity) return orElse(hit.name, hit.nick_name);
    return orElse(hit.nick_name, hit.name);
}

std::string recordedName(const searchcommon& hit) {
    return hit.userType == searchcommon::kCelebrity ? hit.name : hit.nick_name;
}

// Rounds to two places, so 4.567 becomes 4.57; snprintf cuts a text too long for the buffer and
// still ends it with a zero byte.
std::string twoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

}  // namespace

// Gives null for a kind outside the table, such as the 0 of an empty history record, and callers
// use that to skip entries and hits. The table is static, so the pointer stays valid after the
// call.
const SearchPageView::KindLook* SearchPageView::lookOf(int kind) {
    static const KindLook kLooks[] = {
        {kCelebrity, "Label_mingren", "ScrollView_mingren", "搜索名人", "1_1.png",
         ViewId::ChuanDaView, kCelebrityRowHeight},
        {kStylist, "Label_daren", "ScrollView_daren", "搜索达人", "2_2.png",
         ViewId::DarenConceptStoreView, kStylistRowHeight},
        {kUser, "Label_yonghu", "ScrollView_yonghu", "搜索粉丝", "3_3.png", ViewId::ChuanDaRijiView,
         kUserRowHeight},
    };
    for (const KindLook& look : kLooks)
        if (look.kind == kind) return &look;
    return nullptr;
}

SearchPageView::SearchPageView(int viewId) : ViewBase(viewId) {}

SearchPageView::~SearchPageView() = default;

// Null for an unknown kind as well as for a list the layout lacks, so callers test the result.
tv::ScrollView* SearchPageView::listOf(int kind) const {
    const KindLook* look = lookOf(kind);
    return look ? findOptional<tv::ScrollView>(rootWidget(), look->list) : nullptr;
}

// --- entering and leaving

void SearchPageView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    for (int i = 0; i < kHotSlots; ++i) {
        // The layout counts its slots from 1 and the array from 0: index 0 holds Image_1. Slots
        // stay hidden until onHotPersonBack has a person for them.
        m_hotSlots[static_cast<size_t>(i)] = find("Panel_name/Image_" + std::to_string(i + 1));
        if (tv::Widget* slot = m_hotSlots[static_cast<size_t>(i)]) slot->setVisible(false);
    }
    if (tv::Widget* cursor = find("Image_sousuolan/Image_guangbiao")) cursor->setVisible(false);
    bindBack();
    const std::optional<SearchHistory> stored = SearchHistory::load();
    // freshhistory copies the entries, so a pointer into this local value is enough.
    freshhistory(stored ? &*stored : nullptr);
    // Must come before initScollview, which removes the children of the lists, the template rows
    // among them.
    takeTemplates();
    initScollview();
    bindSearchField();
    onTap(find("Panel_sousuojilu/Label_qingchujilu"), [this] { clearSearchhistory(); });
    bindTabs();
    onTap(find("Image_sousuobiao"), [this] { onTyped(); });
    listen(SearchInfoHandler::kSearchPageRequest,
           [this](const SearchInfoHandler::HitList& hits) { onSearchBack(hits); });
    listen(SearchInfoHandler::kSearchHotPerson,
           [this](const std::vector<hotperson>& people) { onHotPersonBack(people); });
    // Sent after both listeners are set, so that the answer finds them.
    NetHttp::getInstance()->gethotsearch(1);
}

void SearchPageView::onExit() {
    // Listening ends first, so no answer adds rows or waiting pictures to a page being left.
    stopListening();
    removeAllLoadingImages();
    ViewBase::onExit();
}

void SearchPageView::takeTemplates() {
    auto take = [this](const char* list) {
        tv::Widget* model = find(std::string(list) + "/Panel_1");
        // Clones of a hidden model start hidden too, which is why addRow has to show each row.
        if (model) model->setVisible(false);
        return takeTemplate(std::string(list) + "/Panel_1");
    };
    m_celebrityTemplate = take("ScrollView_mingren");
    m_stylistTemplate = take("ScrollView_daren");
    m_userTemplate = take("ScrollView_yonghu");
}

void SearchPageView::bindSearchField() {
    tv::Widget* hint = find(kHint);
    if (tv::Widget* bar = find("Image_sousuolan")) {
        onTap(bar, [hint] {
            if (hint) hint->setVisible(false);
        });
    }
    m_field = replaceTextField(find<tv::TextField>("Image_sousuolan/TextField_sousuo"),
                               kCursorHeight, kCursorYOffset, kCursorXFactor);
    if (!m_field) return;
    m_field->setTextColor(kBlack);
    m_field->setTouchEnabled(true);
    // Each edit starts a search of its own. Three quickly typed letters send three requests, and
    // the newer serial makes onSearchBack drop the answers to the first two.
    m_field->addEventListener([this, hint](tv::TextField* field, tv::TextFieldEventType type) {
        switch (type) {
            case tv::TextFieldEventType::AttachWithIme:
                if (hint) hint->setVisible(false);
                return;
            case tv::TextFieldEventType::DetachWithIme:
                // The hint comes back only when the field is left empty.
                if (hint) hint->setVisible(field->getString().empty());
                return;
            case tv::TextFieldEventType::InsertText:
            case tv::TextFieldEventType::DeleteBackward:
                onTyped();
                return;
        }
    });
}

void SearchPageView::bindTabs() {
    // The result of lookOf is used without a test because these three kinds are all in its table;
    // a kind added here needs an entry there first.
    for (int kind : {kCelebrity, kStylist, kUser})
        onTap(find(lookOf(kind)->tab), [this, kind] { onTab(kind); });
}

// --- history

void SearchPageView::freshhistory(const SearchHistory* history) {
    if (tv::Widget* model = find(std::string(kHistoryList) + "/Panel_1")) model->setVisible(false);
    if (tv::Widget* none = find(std::string(kHistoryList) + "/Panel_2")) none->setVisible(false);
    // Null keeps the entries the page already holds.
    if (history) m_history = *history;
    int shown = 0;
    for (const SearchHistory::Entry& entry : m_history.entries()) {
        // Skipped entries do not advance shown, so the rows have no gaps: kinds 1, 0, 2 take
        // places 0 and 1.
        if (!lookOf(entry.type)) continue;
        addHistoryRow(entry, shown++);
    }
    // Without a hit kept, the list says so instead of staying blank.
    if (tv::Widget* none = find(std::string(kHistoryList) + "/Panel_2"))
        none->setVisible(shown == 0);
}

void SearchPageView::addHistoryRow(const SearchHistory::Entry& entry, int index) {
    auto* list = find<tv::ScrollView>(kHistoryList);
    tv::Widget* model = list ? find(list, "Panel_1") : nullptr;
    if (!model) return;
    tv::Widget* row = model->clone();
    row->setVisible(true);
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    place.setMargin(tv::Margin(0, kHistoryRowHeight * static_cast<float>(index), 0, 0));
    row->setLayoutParameter(place);
    tv::Text* name = setText(row, "Label_name", entry.name);
    list->addChild(row);
    m_historyRows.emplace_back(row);
    // The scroll area grows to the bottom of the new row and is never shrunk here. If rows were 60
    // high, the row at index 2 would start at 120 and need 180.
    const float needed = kHistoryRowHeight * static_cast<float>(index + 1);
    if (needed > list->getInnerContainerSize().height)
        list->setInnerContainerSize(tv::Size(list->getInnerContainerSize().width, needed));
    if (!name) return;
    name->setTag(entry.type);
    // The search uses the entry's own kind, whichever tab is chosen, and leaves m_kind as it was.
    onTap(name, [this, name, type = entry.type] {
        initScollview();
        m_rowCount = 0;
        search(type, 0, kPickedPageSize, name->getString());
    });
}

// Empties the store, the entries in memory and the rows on screen together; if the entries in
// memory stayed, the next addonehistory would save them again.
void SearchPageView::clearSearchhistory() {
    SearchHistory::saveEmpty();
    m_history.clear();
    for (const auto& row : m_historyRows) row->removeFromParent();
    m_historyRows.clear();
    if (tv::Widget* none = find(std::string(kHistoryList) + "/Panel_2")) none->setVisible(true);
}

void SearchPageView::addonehistory(int kind, const std::string& name) {
    m_history.add(kind, name);
    m_history.save();
}

// --- kinds and lists

void SearchPageView::switchtoSearchpage(int kind) {
    // Shows the list of the given kind and hides the other two.
    for (int each : {kCelebrity, kStylist, kUser})
        if (tv::ScrollView* list = listOf(each)) list->setVisible(each == kind);
}

void SearchPageView::onTab(int kind) {
    if (kind == m_kind) return;
    const KindLook* look = lookOf(kind);
    if (!look) return;
    // No search starts here; the new kind counts from the next typed text or tap on the search
    // icon.
    m_kind = kind;
    m_rowCount = 0;
    switchtoSearchpage(kind);
    setText(kHint, look->hint);
    setPicture(rootWidget(), "Image_ditu", look->strip);
}

void SearchPageView::removeAllLoadingImages() {
    // The view must stop waiting for these pictures before their rows go, or late downloads would
    // be meant for rows no longer shown.
    for (const auto& head : m_waitingHeads) removeLoadImage(head.get());
    m_waitingHeads.clear();
}

void SearchPageView::initScollview() {
    removeAllLoadingImages();
    for (int kind : {kCelebrity, kStylist, kUser}) {
        tv::ScrollView* list = listOf(kind);
        if (!list) continue;
        list->removeAllChildren();
        // Back to the visible size, so that addRow grows the area afresh instead of keeping the
        // length of the previous result.
        list->setInnerContainerSize(list->contentSize());
        // A list stays hidden until addRow puts a row in it or its tab is chosen.
        list->setVisible(false);
        list->addEventListener([this](tv::ScrollView* sender, tv::ScrollEventType type) {
            userScrollEvent(sender, type);
        });
    }
}

// --- searching

void SearchPageView::onTyped() {
    m_text = m_field ? m_field->getString() : "";
    initScollview();
    m_rowCount = 0;
    if (m_text.empty()) {
        // Nothing is asked, and an answer still on its way to an earlier text is not shown.
        m_searchTag.clear();
        return;
    }
    search(m_kind, 0, kTypedPageSize, m_text);
}

// Starts a new search: the fresh serial makes earlier answers stale, and the stored kind and text
// let userScrollEvent ask for more of the same even if the tab or the typed text has changed
// since.
void SearchPageView::search(int kind, int pageNo, int pageSize, const std::string& text) {
    m_searchTag = searchTag(nextSearchSerial(), pageNo);
    m_searchKind = kind;
    m_searchText = text;
    m_rowsExpected = pageSize;
    NetHttp::getInstance()->searchRequest(kind, pageNo, pageSize, text, m_searchTag);
}

void SearchPageView::userScrollEvent(tv::ScrollView* sender, tv::ScrollEventType type) {
    if (type != tv::ScrollEventType::ScrollToBottom || m_searchTag.empty()) return;
    // Only the list of the searched kind asks for more.
    if (sender != listOf(m_searchKind)) return;
    // Holds back repeated requests. If the page size were 10, with 10 rows shown and 10 expected,
    // 19 is not below 10 and a request goes out; 20 are then expected, and 19 < 20 blocks further
    // ones until a row arrives. An empty answer adds none, so paging ends there.
    if (m_rowCount + kTypedPageSize - 1 < m_rowsExpected) return;
    m_rowsExpected = m_rowCount + kTypedPageSize;
    const int pageNo = m_rowCount / kTypedPageSize + 1;
    // Keeps the serial of the running search, so that onSearchBack accepts the page as part of it.
    const std::string tag = serialOf(m_searchTag) + "/" + std::to_string(pageNo);
    NetHttp::getInstance()->searchRequest(m_searchKind, pageNo, kTypedPageSize, m_searchText, tag);
}

void SearchPageView::onHotPersonBack(const std::vector<hotperson>& people) {
    // Stops at the shorter of the two: surplus people are ignored, and slots without a person are
    // left alone.
    for (size_t i = 0; i < people.size() && i < m_hotSlots.size(); ++i) {
        tv::Widget* slot = m_hotSlots[i];
        if (!slot) continue;
        const hotperson& person = people[i];
        // The same choice of name as shownName makes, repeated because hotperson is a different
        // type from searchcommon.
        const std::string name = person.searchType == kCelebrity
                                     ? orElse(person.name, person.nick_name)
                                     : orElse(person.nick_name, person.name);
        tv::Text* label = setText(slot, "Label_name", name);
        slot->setVisible(true);
        slot->setTag(person.searchType);
        onTap(slot, [this, label, type = person.searchType] {
            initScollview();
            m_rowCount = 0;
            search(type, 0, kPickedPageSize, label ? label->getString() : "");
        });
    }
}

void SearchPageView::showPanels(bool shown) {
    if (tv::Widget* hot = find("Panel_name")) hot->setVisible(shown);
    if (tv::Widget* history = find("Panel_sousuojilu")) history->setVisible(shown);
}

void SearchPageView::onSearchBack(const SearchInfoHandler::HitList& hits) {
    const std::string& tag = SearchInfoHandler::answeredTag();
    // An empty m_searchTag means that no search is wanted, as after the text was deleted, so every
    // answer is dropped. Only serials are compared: with "7/0" as the latest tag, "7/2" is
    // accepted and "6/0" is not.
    if (m_searchTag.empty() || serialOf(tag) != serialOf(m_searchTag)) {
        tv::Log::info("search answer %s is not for the latest search %s", tag.c_str(),
                      m_searchTag.c_str());
        return;
    }
    showPanels(false);
    if (hits.empty()) {
        // An empty later page just means there are no more hits, so the message is kept for the
        // first page.
        if (isFirstPage(tag)) TipsManager::getInstance()->showFloatMsg(kNotFoundText);
        return;
    }
    // Runs for each answered page that has hits, not just for the first page.
    if (hits.front()) reportFirstHit(*hits.front());
    showSearchResult(hits);
}

void SearchPageView::reportFirstHit(const searchcommon& hit) {
    NetHttp::getInstance()->saveSearchHotInfo(hit.id, recordedName(hit), hit.userType);
}

void SearchPageView::showSearchResult(const SearchInfoHandler::HitList& hits) {
    // Null hits and kinds without a look are passed over; they take up no place in the list.
    for (const auto& hit : hits)
        if (hit && lookOf(hit->userType)) addRow(*hit);
}

void SearchPageView::addRow(const searchcommon& hit) {
    // The hit's own kind picks list, template and row height, while its class picks the labels
    // filled below. A hit of none of the three classes still gets its name and picture.
    const KindLook* look = lookOf(hit.userType);
    tv::ScrollView* list = listOf(hit.userType);
    const tv::RefPtr<tv::Widget>& model = hit.userType == kCelebrity ? m_celebrityTemplate
                                          : hit.userType == kStylist ? m_stylistTemplate
                                                                     : m_userTemplate;
    if (!look || !list || !model) return;
    tv::Widget* row = model->clone();
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    place.setMargin(tv::Margin(0, static_cast<float>(m_rowCount) * look->rowHeight, 0, 0));
    row->setLayoutParameter(place);
    setText(row, "Label_name", shownName(hit));
    if (const auto* star = dynamic_cast<const mingrensearch*>(&hit)) {
        setText(row, "Label_fensishu", std::to_string(star->fansCount));
        setText(row, "Label_mingyan", star->slogan);
        setText(row, "Label_goumaishu", std::to_string(star->buyCount));
        // The cast drops the fraction: 199.9 is shown as 199.
        setText(row, "Label_jiage", std::to_string(static_cast<int>(star->price)));
    } else if (const auto* stylist = dynamic_cast<const darensearch*>(&hit)) {
        setText(row, "Label_fensishu", std::to_string(stylist->fansCount));
        setText(row, "Label_fenggelei", stylist->majorStyle);
        setText(row, "Label_goumaishu", std::to_string(stylist->buyCount));
        setText(row, "Label_jiageshu", std::to_string(static_cast<int>(stylist->price)));
        setText(row, "Label_pingfenshu", twoDecimals(stylist->avgScore));
        setText(row, "Label_neirong", stylist->slogan);
    } else if (const auto* user = dynamic_cast<const usesrsearch*>(&hit)) {
        setText(row, "Label_guanzhushu", std::to_string(user->guanzhuCount));
        setText(row, "Label_rijishu", std::to_string(user->colCount));
        setText(row, "Label_yiguishu", std::to_string(user->apparelCount));
    }
    if (tv::ImageView* head = loadImage(row, "Image_head", hit.photo)) {
        // Only a picture still on its way is noted, so that removeAllLoadingImages can call it off
        // when the lists are emptied.
        if (isWaitingFor(hit.photo)) m_waitingHeads.emplace_back(head);
    }
    list->addChild(row);
    row->setVisible(true);
    list->setVisible(true);
    ++m_rowCount;
    // Uses the count after the new row: if rows were 100 high, the third would start at 200 and
    // need 300.
    const float needed = static_cast<float>(m_rowCount) * look->rowHeight;
    if (needed > list->getInnerContainerSize().height)
        list->setInnerContainerSize(tv::Size(list->getInnerContainerSize().width, needed));
    // Every row shown enters the history and is saved at once, so hits A, B, C leave C in front,
    // and ten hits with different names push out all older entries.
    addonehistory(hit.userType, recordedName(hit));
    row->setTag(hit.id);
    // Target and id are copied because the tap may come long after the hit itself is gone.
    onTap(row, [target = look->target, id = hit.id] {
        ViewManger::getInstance()->showView(target, tv::Value(id));
    });
}

#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "protocol/SearchInfoHandler.h"
#include "social/SearchHistory.h"

class TextFieldEx;
class hotperson;
class searchcommon;

namespace tv {
class ImageView;
}  // namespace tv

// The person search (view 61): celebrities, stylists or users by name, searched at every
// keystroke. Before an answer it shows the server's hot persons and the ten most recent hits
// kept on the device; a hit's row opens the person's page. Only the answers to the latest
// search are shown: one that comes after a newer search was sent is dropped.
class SearchPageView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_Sousuo/2_NewUi_Sousuo.ExportJson";
    enum Kind { kStylist = 1, kCelebrity = 2, kUser = 3 };
    static constexpr int kHotSlots = 8;
    static constexpr int kTypedPageSize = 5;
    static constexpr int kPickedPageSize = 10;
    static constexpr float kCelebrityRowHeight = 180;
    static constexpr float kStylistRowHeight = 200;
    static constexpr float kUserRowHeight = 180;
    static constexpr float kHistoryRowHeight = 90;
    static constexpr const char* kNotFoundText = "茫茫人海\n没能找到TA";

    explicit SearchPageView(int viewId);
    ~SearchPageView() override;

    void onEnter() override;
    void onExit() override;

    int kind() const { return m_kind; }
    int rowCount() const { return m_rowCount; }
    const SearchHistory& history() const { return m_history; }
    tv::ScrollView* listOf(int kind) const;
    // The tag the answer to the latest search must carry.
    const std::string& latestSearch() const { return m_searchTag; }

private:
    struct KindLook {
        int kind;
        const char* tab;
        const char* list;
        const char* hint;
        const char* strip;
        int target;  // the view a row opens
        float rowHeight;
    };
    static const KindLook* lookOf(int kind);

    void bindSearchField();
    void bindTabs();
    void takeTemplates();
    void freshhistory(const SearchHistory* history);
    void addHistoryRow(const SearchHistory::Entry& entry, int index);
    void clearSearchhistory();
    void switchtoSearchpage(int kind);
    void onTab(int kind);
    void initScollview();
    void removeAllLoadingImages();
    void onTyped();
    void search(int kind, int pageNo, int pageSize, const std::string& text);
    void onHotPersonBack(const std::vector<hotperson>& people);
    void onSearchBack(const SearchInfoHandler::HitList& hits);
    void reportFirstHit(const searchcommon& hit);
    void showSearchResult(const SearchInfoHandler::HitList& hits);
    void addRow(const searchcommon& hit);
    void addonehistory(int kind, const std::string& name);
    void userScrollEvent(tv::ScrollView* sender, tv::ScrollEventType type);
    void showPanels(bool shown);

    int m_rowCount = 0;
    std::array<tv::Widget*, kHotSlots> m_hotSlots{};
    tv::RefPtr<tv::Widget> m_celebrityTemplate;
    tv::RefPtr<tv::Widget> m_stylistTemplate;
    tv::RefPtr<tv::Widget> m_userTemplate;
    int m_kind = kCelebrity;
    std::string m_text;
    SearchHistory m_history;
    std::vector<tv::RefPtr<tv::ImageView>> m_waitingHeads;
    std::vector<tv::RefPtr<tv::Widget>> m_historyRows;
    TextFieldEx* m_field = nullptr;

    // The latest search: its tag, kind, text and the rows asked for so far.
    std::string m_searchTag;
    int m_searchKind = 0;
    std::string m_searchText;
    int m_rowsExpected = 0;
};

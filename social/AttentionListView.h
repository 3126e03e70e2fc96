#pragma once

#include <string>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "social/ListPaging.h"
#include "social/PendingPictures.h"

class MyGuanzhuListRes;
class MyGuanzhuSingle;

// The rows of a follow list, shared by one's own list (view 56) and another user's (view 57):
// one row per followed stylist or celebrity, ten more at the bottom of the list; a row opens
// the celebrity's home or the stylist's store page.
class AttentionListView : public ViewBase {
public:
    // List types as the request sends them.
    enum ListType { kEverybody = 0, kCelebrities = 1, kStylists = 2 };
    // Row kinds.
    enum Kind { kStylistRow = 1, kCelebrityRow = 2 };
    static constexpr int kPageSize = 10;
    static constexpr int kStyleCharacters = 6;

    AttentionListView(int viewId, int firstType, bool shortStyles);

    int listType() const { return m_type; }
    int ownerId() const { return m_ownerId; }
    int rowCount() const { return m_rowCount; }
    int requestMark() const { return m_paging.expected(); }
    float listHeight() const { return m_listHeight; }
    tv::ScrollView* scrollView() const { return m_scrollView; }
    tv::Widget* rowOf(int userId) const;

protected:
    // Takes the list and its two row templates from the layout.
    void takeList(const char* listPath);
    void listenForRows();
    void requestPage(int start);
    // Empties the list and asks for its first page again.
    void resetList();
    void setType(int type) { m_type = type; }
    void setOwner(int ownerId) { m_ownerId = ownerId; }

private:
    void onUpdataList(const MyGuanzhuListRes& page);
    void addRow(const MyGuanzhuSingle& followed);
    void setData(tv::Widget* row, const MyGuanzhuSingle& followed);
    void fitInnerContainer();
    void onScrollEvent(tv::ScrollEventType type);

    tv::RefPtr<tv::Widget> m_celebrityTemplate;
    tv::RefPtr<tv::Widget> m_stylistTemplate;
    tv::ScrollView* m_scrollView = nullptr;
    int m_rowCount = 0;
    ListPaging m_paging{kPageSize};
    float m_listHeight = 0;
    int m_type = kEverybody;
    int m_ownerId = 0;
    PendingPictures m_loadingImages;
    bool m_scrollEventsOn = true;
    bool m_shortStyles = false;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "protocol/StarListHandler.h"
#include "social/PendingPictures.h"

class ListMenu;
class ListMenuExt;
class StarListVo;

// The celebrity list (view 5): region and sex drop-downs, fans and purchases sort tabs (down,
// then up on the next tap), and a letter bar A to Z that sorts the rows by the index letter of
// the name and scrolls to the first row of the tapped letter. Every answer replaces the list.
class StarListView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_User_xingguangdadao/2_NewUi_User_xingguangdadao.ExportJson";
    static constexpr const char* kArrowDown = "next-email.png";
    static constexpr const char* kArrowUp = "next-email-shang.png";
    static constexpr float kRowHeight = 182;
    static constexpr int kLetters = 26;
    static constexpr int kHomeTab = 1;
    enum Tag { kTagFansSort = 2, kTagBuySort = 3 };
    // States of a sort tab.
    enum SortState { kUnsorted = 0, kAscending = 1, kDescending = 2 };

    explicit StarListView(int viewId);
    ~StarListView() override;

    void onEnter() override;
    void onExit() override;

    // The request values of the drop-downs' choices.
    static std::string areaCondition(int areaIndex);
    static int sexValue(int sexIndex);
    // Sorts by index letter, as the letter bar does.
    static void sortByLetter(StarListHandler::StarList& list);

    tv::ScrollView* scrollView() const { return m_scrollView; }
    ListMenuExt* areaMenu() const { return m_areaMenu.get(); }
    ListMenuExt* sexMenu() const { return m_sexMenu.get(); }
    const StarListHandler::StarList& list() const { return m_list; }
    // The rows in the order they are shown.
    std::vector<tv::Widget*> shownRows() const;
    tv::Widget* rowOf(int celebrityId) const;
    tv::Widget* topButton() const { return m_topButton; }

private:
    void bindWidgets();
    void takeRowTemplate();
    ListMenuExt* attachMenu(const char* targetPath, const std::vector<std::string>& options,
                            const char* name);
    void bindLetterBar();
    void onListClick(ListMenu* menu, int index);
    void getAreaSex(std::string& condition, int& sex) const;
    void onSortTab(int tag);
    void request(const std::string& sortType);
    void onListBack(std::unique_ptr<StarListHandler::StarList> list);
    void setList(std::unique_ptr<StarListHandler::StarList> list);
    void clearList();
    void setItemData(tv::Widget* row, const StarListVo& star);
    void placeRow(tv::Widget* row, int index);
    void fitInnerContainer();
    void searchM(const std::string& letter);
    static void playMoving(tv::Node* node);
    void onScrolled(tv::ScrollView* sender);
    void removeAllLoadingImages();

    tv::RefPtr<tv::Widget> m_rowTemplate;
    tv::ScrollView* m_scrollView = nullptr;
    tv::RefPtr<ListMenuExt> m_areaMenu;
    tv::RefPtr<ListMenuExt> m_sexMenu;
    StarListHandler::StarList m_list;
    std::vector<tv::RefPtr<tv::Widget>> m_rows;
    int m_fansSortState = kUnsorted;
    int m_buySortState = kUnsorted;
    PendingPictures m_loadingImages;
    tv::Widget* m_topButton = nullptr;
};

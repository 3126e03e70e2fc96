#pragma once

#include "platform/engine/RefPtr.h"
#include "social/AttentionListView.h"
#include "social/HisInfo.h"

class ListMenu;
class ListMenuExt;

// Another user's follow list (view 57), opened with a pointer to its owner (HisInfo): the owner's
// avatar and name, an ask-for-an-outfit button and a filter (everybody, celebrities, stylists);
// the list shows only when the owner's privacy setting allows it.
class HisAttentionListView : public AttentionListView {
public:
    static constexpr const char* kLayout = "2_NewUi_TAdeguanzhu/2_NewUi_TAdeguanzhu.ExportJson";
    static constexpr int kFollowListPrivacy = 4;
    enum Tag { kTagAsk = 2 };

    // The owner of the list opened last with an owner record; a list rebuilt from the history
    // shows this one.
    static HisInfo m_stHisInfo;

    explicit HisAttentionListView(int viewId);
    ~HisAttentionListView() override;

    void onEnter() override;
    void onExit() override;

    ListMenuExt* filterMenu() const { return m_filterMenu.get(); }

private:
    void showOwner();
    void attachFilter();
    void onPraviceBack(int allowed);
    void onClickFilter(ListMenu* menu, int index);
    void onAskTap();

    tv::RefPtr<ListMenuExt> m_filterMenu;
    tv::Widget* m_centerPanel = nullptr;
};

#pragma once

#include <string>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

namespace tv {
class ScrollView;
}  // namespace tv

class SonghuaListRes;
class SonghuaSingle;

// The users who gave one fan show a flower (view 113), opened with its order id: avatar,
// nickname, fan-show and follow counts; an avatar opens the giver's diaries. One request brings
// up to a hundred givers.
class SongHuaListView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_songhuarenliebiao/2_NewUi_songhuarenliebiao.ExportJson";
    static constexpr int kPageSize = 100;
    static constexpr float kEmptyHeight = 20;

    explicit SongHuaListView(int viewId);

    void onEnter() override;
    void onExit() override;

    tv::ScrollView* scrollView() const { return m_scrollView; }
    int rowCount() const { return m_rowCount; }
    double listHeight() const { return m_listHeight; }
    tv::Widget* rowOf(int userId) const;

private:
    void onUpdataList(const SonghuaListRes& page);
    void addRow(const SonghuaSingle& giver);
    void setData(tv::Widget* row, const SonghuaSingle& giver);

    tv::RefPtr<tv::Widget> m_rowTemplate;
    tv::ScrollView* m_scrollView = nullptr;
    int m_rowCount = 0;
    double m_listHeight = 0;
    double m_baseHeight = 0;
    bool m_answerSeen = false;
};

#pragma once

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Widget.h"
#include "social/DiaryRecord.h"

class SonghuaListRes;
class weardiarydetaildata;

// One diary of the logged-in user (view 79): the author's words, date and text, the flowers,
// the real-life photo and the nine-grid, and a frame for each user who sent a flower. An ordinary
// user's diary can be deleted here; the list opens again once the server has deleted it.
class ChuanDarijiExploreView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_liulanriji/2_NewUi_liulanriji.ExportJson";
    static constexpr int kGiversAsked = 12;
    static constexpr int kGiversPerRow = 6;
    static constexpr float kGiverLeft = 40;
    static constexpr float kGiverStep = 108;
    static constexpr float kGiverTop = 830;
    static constexpr float kGiverRowStep = 156;
    static constexpr float kExtraHeight = 100;
    static constexpr const char* kWordsSuffix = "赠言";

    explicit ChuanDarijiExploreView(int viewId);
    ~ChuanDarijiExploreView() override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    const DiaryRecord& record() const { return m_record; }
    int giverCount() const { return m_giverCount; }

private:
    void bindDelete();
    void onExploreParson(const weardiarydetaildata& detail);
    void onSonghualists(const SonghuaListRes& givers);
    void onConfirmDelete();
    void onDelChuandariji(int deleted);

    DiaryRecord m_record;
    tv::RefPtr<tv::Widget> m_headTemplate;
    int m_giverCount = 0;
};

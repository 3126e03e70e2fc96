#pragma once

#include "app/ViewBase.h"
#include "protocol/DarenWearDetail.h"
#include "social/DiaryDetailNethandle.h"
#include "social/DiaryRecord.h"

class ResponseResult;
class SongHuaRes;

// A stylist's diary entry (view 62): the stylist's head, fans and purchases with a follow
// button, the requirement, the outfit photo and its flowers. Its back button returns to the
// diary's public detail (view 63).
class ChuanDarijiDarenView : public ViewBase, public DiaryDetailNethandle<DarenWearDetail> {
public:
    static constexpr const char* kLayout =
        "2_NewUi_Daren_chuandaxiangqing/2_NewUi_Daren_chuandaxiangqing.ExportJson";
    static constexpr const char* kFollowedPicture = "icon_quxiaoguanzhu.png";
    static constexpr const char* kFlowerGiven = "huaduo1.png";

    explicit ChuanDarijiDarenView(int viewId);

    void onEnter() override;
    void onExit() override;
    void onDiaryDetailhandle(const DarenWearDetail& detail) override;

    const DiaryRecord& record() const { return m_record; }
    const DarenWearDetail& detail() const { return m_detail; }

private:
    void updateGuanZuShowOrHide();
    void showFollowed();
    void onguanzhuhandle(const ResponseResult& result);
    void onsonghuahandle(const SongHuaRes& result);

    DiaryRecord m_record;
    DarenWearDetail m_detail;
};

#pragma once

#include "app/ViewBase.h"
#include "social/DiaryRecord.h"

// A share page for a diary (view 65) with six platform entries that do nothing; its back
// reopens the diary.
class ChuanDarijiShareView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_fenxiang/2_NewUi_fenxiang.ExportJson";

    explicit ChuanDarijiShareView(int viewId);

    void onEnter() override;
    void onBackKey() override;

    const DiaryRecord& record() const { return m_record; }

private:
    DiaryRecord m_record;
};

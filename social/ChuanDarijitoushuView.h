#pragma once

#include "app/ViewBase.h"
#include "social/DiaryRecord.h"

namespace tv {
class TextField;
}  // namespace tv

// The complaint about a diary (view 73): one text, sent as a diary complaint through the
// feedback operation. The back button reopens the diary.
class ChuanDarijitoushuView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_tousu/2_NewUi_tousu.ExportJson";
    static constexpr int kComplaintType = 1;
    static constexpr const char* kComplaintTarget = "穿搭日记投诉";

    explicit ChuanDarijitoushuView(int viewId);
    ~ChuanDarijitoushuView() override;

    void onEnter() override;
    void onExit() override;

    const DiaryRecord& record() const { return m_record; }

private:
    void send();

    DiaryRecord m_record;
    tv::TextField* m_text = nullptr;
};

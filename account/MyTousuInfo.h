#pragma once

#include <memory>

#include "app/ViewBase.h"

class FeedbackForm;

// The diary complaint form (view 44): free text sent as a complaint; a success empties the form
// and keeps it open.
class MyTousuInfo : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_tousu/2_NewUi_tousu.ExportJson";
    static constexpr int kType = 1;
    static constexpr const char* kTarget = "穿搭日记投诉";
    enum Tag { kTagSend = 2 };

    explicit MyTousuInfo(int viewId);
    ~MyTousuInfo() override;

    void onEnter() override;
    void onExit() override;

private:
    std::unique_ptr<FeedbackForm> m_form;
};

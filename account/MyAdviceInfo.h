#pragma once

#include <memory>

#include "app/ViewBase.h"

class FeedbackForm;

// The suggestion form (view 43): up to 400 characters with a counter, sent as feedback; a
// success empties the form and goes back.
class MyAdviceInfo : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_yijianjianyi/2_NewUi_yijianjianyi.ExportJson";
    static constexpr int kMaxCharacters = 400;
    static constexpr int kType = 0;
    static constexpr const char* kTarget = "意见反馈";
    enum Tag { kTagSend = 2 };

    explicit MyAdviceInfo(int viewId);
    ~MyAdviceInfo() override;

    void onEnter() override;
    void onExit() override;

private:
    void countCharacters();

    std::unique_ptr<FeedbackForm> m_form;
};

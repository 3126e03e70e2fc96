#pragma once

#include "app/ViewBase.h"

class MessageVo;

// One message (view 111, opened with the message id as an integer): date and full text, and for
// a message that is not a system message a delete button with a confirmation.
class MessageInfoView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_xiaoxizhongxin_xiangqing/2_NewUi_xiaoxizhongxin_xiangqing.ExportJson";

    explicit MessageInfoView(int viewId);

    void onEnter() override;
    void onExit() override;

    int messageId() const { return m_messageId; }

private:
    void clear();
    void onInfoBack(const MessageVo& message);
    void onConfirmDelete();
    void showConfirm(bool shown);

    int m_messageId = 0;
    tv::Widget* m_confirm = nullptr;
};

#pragma once

#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "protocol/MyMsgHandler.h"

class MessageVo;

namespace tv {
class Button;
}  // namespace tv

// The message centre (view 46): the user's messages, five more each time the list is scrolled to
// its bottom, each with its date, read state and text. Non-system messages are selected one by
// one, or every row at once, and deleted after a confirmation.
class MessageView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_xiaoxizhongxin/2_NewUi_xiaoxizhongxin.ExportJson";
    static constexpr int kPageSize = 5;
    static constexpr float kRowStep = 244;
    static constexpr const char* kSelectAllPicture = "p5003-bn.png";
    static constexpr const char* kDeletePicture = "P5005_03.png";
    static constexpr const char* kUnselectedPicture = "select1.png";
    static constexpr const char* kSelectedPicture = "selected2.png";
    static constexpr const char* kSystemText = "(系统消息)";
    static constexpr const char* kReadText = "  已读";
    static constexpr const char* kUnreadText = "  未读";
    static constexpr float kNoticeFadeSeconds = 1.0f;
    static constexpr float kNoticeStaySeconds = 1.0f;

    explicit MessageView(int viewId);

    void onEnter() override;
    void onExit() override;

    // The ids of the selected rows in list order, joined by ","; empty when none is.
    std::string getIds() const;
    // True while the button selects every row; false while it asks to delete the selection.
    bool isSelectAllMode() const { return m_selectAllMode; }
    tv::ScrollView* list() const { return m_list; }
    tv::Widget* rowOf(int messageId) const;
    int rowCount() const { return m_rowCount; }

private:
    void updateButtonStatus();
    void selectAll();
    void cancelAll();
    void markRow(tv::Widget* row, bool selected);
    void onSelectClick(tv::Widget* row);
    void onConfirmDelete();
    void onMyAllMsg(const MyMsgHandler::MessageList& page);
    void addRow(const MessageVo& message);
    void showNoMessages();
    void onDelBack();
    void onScrollEvent(tv::ScrollEventType type);
    bool isShown(int messageId) const;

    tv::ScrollView* m_list = nullptr;
    tv::RefPtr<tv::Widget> m_rowTemplate;
    tv::Widget* m_confirm = nullptr;
    tv::Widget* m_notice = nullptr;
    tv::Button* m_button = nullptr;
    int m_rowCount = 0;
    int m_rowsExpected = 0;
    std::vector<int> m_shownIds;
    // Cleared while the list's inner size changes, so the change asks for no page.
    bool m_canLoad = true;
    bool m_selectAllMode = false;
};

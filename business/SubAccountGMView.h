#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

namespace tv {
class ScrollView;
}  // namespace tv
class SubAccount;

// The shop's sub-accounts (view 83): a tap on a row opens its permissions, holding a row for a
// second shows its delete button, and the navigation bar's add button leads to the creation
// notice.
class SubAccountGMView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_zizhanghaoguanli/2_NewUi_zizhanghaoguanli.ExportJson";
    static constexpr float kRowStep = 127;
    static constexpr uint32_t kHoldMilliseconds = 1000;
    enum Tag { kTagAdd = 2, kTagConfirmDelete, kTagCancelDelete };

    explicit SubAccountGMView(int viewId);

    void onEnter() override;

    tv::ScrollView* list() const { return m_list; }
    int selectedId() const { return m_selectedId; }

private:
    void bindWidgets();
    void requestList();
    void onListBack(const std::vector<std::unique_ptr<SubAccount>>& accounts);
    void addRow(const SubAccount& account, int index);
    void onRowTouch(tv::Widget* row, tv::TouchEventType type);
    void showDeleteButtonOf(tv::Widget* row);
    void onDeleteTap(tv::Widget* button);
    void confirmDelete();
    void onDeleted();

    tv::RefPtr<tv::Widget> m_rowTemplate;
    tv::ScrollView* m_list = nullptr;
    int m_selectedId = 0;
    // 0 when no touch is down on a row.
    uint32_t m_touchDownTime = 0;
    tv::Widget* m_confirmPanel = nullptr;
};

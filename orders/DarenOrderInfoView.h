#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"
#include "orders/RequestGate.h"
#include "platform/engine/RefPtr.h"

class DarenOrderInfoRes;

namespace tv {
class ScrollView;
}

// One styling order as its stylist or celebrity sees it (view 92), opened with [state, order
// id]: the requester and the requirement, up to four steps of its timeline, and the requester's
// open wardrobe (before the outfit) or the finished outfit; accept or dress by state.
class DarenOrderInfoView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_daren_dingdanxiangqing/2_NewUi_daren_dingdanxiangqing.ExportJson";
    static constexpr float kCellPitchX = 170;
    static constexpr float kCellPitchY = 214;

    explicit DarenOrderInfoView(int viewId);
    ~DarenOrderInfoView() override;

    void onEnter() override;
    void onExit() override;

    int state() const;
    std::string orderId() const;
    const DarenOrderInfoRes* orderInfo() const { return m_orderInfo.get(); }

private:
    void onInfoBack(std::unique_ptr<DarenOrderInfoRes> record);
    void showEmpty();
    void showRecord(const DarenOrderInfoRes& record);
    void initTime(int steps);
    void initYiGuiScroll();
    void showOutfit(int steps);
    void showButtons(bool accept, bool dress);
    void accept();
    void dress();

    tv::ScrollView* m_timelineScroll = nullptr;
    tv::ScrollView* m_wardrobeScroll = nullptr;
    // A later answer replaces the record; the earlier one is freed then.
    std::unique_ptr<DarenOrderInfoRes> m_orderInfo;
    tv::RefPtr<tv::Widget> m_cellTemplate;
    RequestGate m_accepting;
};

#pragma once

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

class MyOrderTrackRes;

// The timeline of one styling order (view 28), opened with its order id: the stylist and the
// price, then one line per step the server logged.
class MyOrderTrackView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_dingdangenzhong/2_NewUi_dingdangenzhong.ExportJson";
    static constexpr float kHeaderHeight = 236;

    explicit MyOrderTrackView(int viewId);

    void onEnter() override;
    void onExit() override;

private:
    void onUpdataList(const MyOrderTrackRes& track);

    tv::RefPtr<tv::Widget> m_lineTemplate;
};

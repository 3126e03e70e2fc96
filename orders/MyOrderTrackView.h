#pragma once

#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

namespace tv {
class ScrollView;
}  // namespace tv

class MyOrderTrackRes;

// The timeline of one styling order (view 28), opened with its order id: the stylist and the
// price, then one line per step the server logged. Each answer replaces the lines shown.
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
    void removeLines(tv::ScrollView* list);

    tv::RefPtr<tv::Widget> m_lineTemplate;
    std::vector<tv::RefPtr<tv::Widget>> m_lines;
};

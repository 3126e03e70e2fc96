#pragma once

namespace tv {
class Widget;
enum class TouchEventType;
}  // namespace tv

class ChuanDaRijiView;

// The tap handler a diary row hands to its nine-grid: a tapped picture opens the row's diary.
class ChuanRijiGogeopr {
public:
    ChuanRijiGogeopr(ChuanDaRijiView* view, int row) : m_view(view), m_row(row) {}

    void operator()(tv::Widget* sender, tv::TouchEventType type) const;

    ChuanDaRijiView* m_view = nullptr;
    int m_row = -1;
};

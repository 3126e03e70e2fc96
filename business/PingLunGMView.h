#pragma once

#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"

class PinglunMgrInfo;

// The comments customers left on one stylist's outfits (view 52, opened with the stylist's id):
// photo and name, the outfit, order number, date, the score with up to five stars and the text,
// four at a time, the next page when the list is scrolled to its end.
class PingLunGMView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_TAdefensipinglun/2_NewUi_TAdefensipinglun.ExportJson";
    static constexpr const char* kNewestFirst = "time";
    static constexpr int kPageSize = 4;
    static constexpr float kRowStep = 300;
    static constexpr float kFirstRowTop = 30;
    static constexpr int kMaxStars = 5;

    explicit PingLunGMView(int viewId);

    void onEnter() override;

    int rowCount() const { return static_cast<int>(m_shownOrderIds.size()); }
    tv::ScrollView* list() const { return m_list; }
    bool hasMorePages() const { return m_morePages; }

    // Stars for a score: one per two points, at most five.
    static int starsFor(float score);

private:
    void userScrollEvent(tv::ScrollEventType type);
    void requestPage(int page);
    void onPinglunBack(const std::vector<PinglunMgrInfo>& comments);
    bool isShown(const std::string& orderId) const;
    void addRow(const PinglunMgrInfo& comment, int index);

    tv::RefPtr<tv::Widget> m_rowTemplate;
    tv::ScrollView* m_list = nullptr;
    std::vector<std::string> m_shownOrderIds;
    bool m_morePages = false;
};

#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/engine/Geometry.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "protocol/TradeInfo.h"

class AccountInfoRes;
class ViewBase;
namespace tv {
class Text;
class Widget;
}  // namespace tv

// The trade records of an account page: three tabs over one scroll list of rows cloned from the
// layout's row, loaded five at first and then ten at a time whenever the user reaches the bottom.
// A row already shown on the tab (by trade id) is never added twice. Each shown record is kept
// as a copy, and a tapped row hands its copy to `onOpen`.
class TradeRecordList {
public:
    static constexpr int kTabs = 3;
    static constexpr int kFirstPage = 5;
    static constexpr int kPage = 10;
    static constexpr float kRowStep = 1.1f;
    // The list's height above and below the rows.
    static constexpr float kExtraHeight = 871;
    static constexpr tv::Color3B kNormalColor{102, 102, 102};
    static constexpr tv::Color3B kSelectedColor{175, 100, 204};

    using OpenRecord = std::function<void(const TradeInfo& record)>;

    // The rows at "ScrollView_center/Image_1", tabs at "ScrollView_center/Panel_9/Image_tu<i>".
    TradeRecordList(ViewBase& view, OpenRecord onOpen);
    ~TradeRecordList();
    TradeRecordList(const TradeRecordList&) = delete;
    TradeRecordList& operator=(const TradeRecordList&) = delete;

    // The tab labels, to bind their taps.
    tv::Widget* tabLabel(int tab) const;
    // The first page of the current tab.
    void requestFirstPage() const;
    // The rows of a record of the current tab; a record of another tab is dropped.
    void onRecord(const AccountInfoRes& record);
    void selectTab(int tab);

    int tab() const { return m_tab; }
    int loaded() const { return m_loaded; }
    int requested() const { return m_requested; }
    const std::map<int, TradeInfo>& rows() const { return m_rows; }
    tv::ScrollView* list() const { return m_list; }

private:
    void addRow(const TradeInfo& record);
    void setLabel(tv::Widget* row, const char* name, const std::string& text) const;
    void fillRow(tv::Widget* row, const TradeInfo& record) const;
    void placeRow(tv::Widget* row) const;
    void resizeList();
    void onScroll(tv::ScrollEventType type);
    void clearRows();
    void placeUnderline();

    ViewBase& m_view;
    OpenRecord m_onOpen;
    tv::ScrollView* m_list = nullptr;
    tv::RefPtr<tv::Widget> m_rowTemplate;
    tv::Widget* m_underline = nullptr;
    tv::Widget* m_emptyNote = nullptr;
    int m_underlineX = 0;
    std::array<tv::Text*, kTabs> m_tabLabels{};
    std::map<int, TradeInfo> m_rows;
    std::map<int, tv::Widget*> m_rowWidgets;
    int m_tab = 0;
    int m_loaded = 0;
    int m_requested = 0;
    float m_listHeight = 0;
    bool m_listReady = true;
};

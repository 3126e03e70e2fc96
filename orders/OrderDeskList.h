#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"

class ViewBase;

namespace tv {
class ImageView;
class Widget;
}  // namespace tv

// The list of an order desk: the count header above the rows of one tab, rows cloned from the
// tab's template and skipped when a page repeats them, and the paging rule of the desks.
class OrderDeskList {
public:
    static constexpr float kHeaderHeight = 80;

    explicit OrderDeskList(ViewBase& screen) : m_screen(screen) {}

    // Takes the list and its header out of the layout.
    void bind(tv::ScrollView* list, tv::Widget* header);
    // Empties the list and puts the header back with the tab's zero count.
    void reset(const std::string& zeroText);
    void setCount(int count, const std::string& ending);
    // Adds a row unless its order is shown; the filler writes the row. Call finish() after.
    tv::Widget* addRow(const tv::Widget& rowTemplate, const std::string& orderId, float pitch);
    void finish(float pitch, float footer = 0);
    // Whether a scroll to the bottom asks for another page; moves the mark when it does.
    bool wantsPage(tv::ScrollEventType type, int pageSize, int& pageNo);
    void closeHeader();
    void watchPicture(tv::ImageView* picture);

    bool hasOrder(const std::string& orderId) const;
    int rowCount() const { return m_rowCount; }
    int requestMark() const { return m_requestMark; }
    tv::ScrollView* list() const { return m_list; }
    tv::Widget* header() const { return m_header.get(); }
    tv::Widget* rowOf(const std::string& orderId) const;

private:
    bool headerShown() const;
    void resize(float height);

    ViewBase& m_screen;
    tv::ScrollView* m_list = nullptr;
    tv::RefPtr<tv::Widget> m_header;
    std::vector<std::string> m_shownOrderIds;
    std::vector<tv::ImageView*> m_loadingImages;
    int m_rowCount = 0;
    int m_requestMark = 0;
    int m_rowsPlaced = 0;
    bool m_scrollEventsOn = true;
};

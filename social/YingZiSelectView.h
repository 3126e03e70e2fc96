#pragma once

#include <map>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "protocol/YingziSingle.h"
#include "social/IdCity.h"

class YingziListRes;

// The shadows of one city (view 16), five more each time the list is scrolled to its bottom;
// a shadow's picture opens its detail, its hire button the order form.
class YingZiSelectView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_fufeipaizhao2/2_NewUi_fufeipaizhao2.ExportJson";
    static constexpr int kFirstPage = 10;
    static constexpr int kNextPage = 5;
    static constexpr float kRowStep = 1.1f;
    static constexpr int kHobbyChars = 6;
    static constexpr int kConceptChars = 12;
    static constexpr const char* kCut = "...";

    enum class Mode { Undecided, NoShadows, List };

    explicit YingZiSelectView(int viewId);

    void onEnter() override;
    void onExit() override;

    // The city of the list: the one handed over last (a list rebuilt by going back keeps it).
    static const IdCity& city() { return m_stIdCity; }

    Mode mode() const { return m_mode; }
    int rowCount() const { return m_rowCount; }
    tv::ScrollView* list() const { return m_list; }
    tv::Widget* rowOf(int shadowId) const;

private:
    void onUpdataList(const YingziListRes& page);
    void addRow(const YingziSingle& shadow);
    using ViewBase::setData;
    void setData(tv::Widget* row, const YingziSingle* shadow);
    void onScrollEvent(tv::ScrollEventType type);

    static IdCity m_stIdCity;

    // Cleared while an answer's rows are added.
    bool m_canLoad = true;
    tv::RefPtr<tv::Widget> m_rowTemplate;
    tv::ScrollView* m_list = nullptr;
    int m_rowCount = 0;
    int m_rowsExpected = 0;
    int m_cityId = 0;
    Mode m_mode = Mode::Undecided;
    int m_rowsThisVisit = 0;
    float m_innerHeightAtStart = 0;
    // The shown shadows; the detail and the order form copy theirs from here.
    std::map<int, YingziSingle> m_shadows;
};

#pragma once

#include <map>
#include <string>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Widget.h"

class CityInfo;
class CitySingle;

namespace tv {
class ScrollView;
class Text;
}  // namespace tv

// The city picker (view 14): the current city, the hot cities and every city under its initial,
// with a letter index that jumps to a letter's section. A tapped city opens its shadows.
class SelectCityView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_xuanzechengshi/2_NewUi_xuanzechengshi.ExportJson";
    // Every entry asks for the cities around this fixed point.
    static constexpr float kLocationX = 114.0259f;
    static constexpr float kLocationY = 22.54f;
    static constexpr int kLetters = 26;
    static constexpr float kCityFontSize = 32;
    static constexpr float kHeaderLeft = 20;
    static constexpr float kCityTextLeft = 30;
    static constexpr float kLetterScale = 4;
    static constexpr float kLetterSeconds = 0.5f;

    explicit SelectCityView(int viewId);

    void onEnter() override;
    void onExit() override;

    tv::ScrollView* list() const { return m_list; }
    // The distance from the top of the list to the bottom of a section's header; 0 when the
    // title names no section.
    float sectionOffset(const std::string& title) const;
    // The row of a city, or null.
    tv::Widget* rowOf(int cityId) const;

private:
    void onUpdataView(const CityInfo& cities);
    float contentHeight(const CityInfo& cities) const;
    float addHeader(const std::string& title, float y);
    float addCity(const CitySingle& city, float y);
    void onClickCityHandler(int cityId, const std::string& name);
    void onClickLetterHandler(tv::Widget* sender, tv::TouchEventType type);
    void onScrollEvent(tv::ScrollView* sender);

    tv::ScrollView* m_list = nullptr;
    tv::RefPtr<tv::Widget> m_headerTemplate;
    tv::Size m_rowSize;
    float m_headerHeight = 0;
    std::map<std::string, float> m_offsets;
    std::map<int, tv::Widget*> m_rows;
};

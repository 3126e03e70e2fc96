#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "protocol/DarenFilter.h"

class InputCtrl;
namespace tv {
class ImageView;
}  // namespace tv

// The stylist filter (view 11): a price range and any number of styles; finishing reopens the
// stylist list with the filter in place of the list it came from.
class DarenListFilter : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_Daren_liebiao_shaixuan/2_NewUi_Daren_liebiao_shaixuan.ExportJson";
    static constexpr const char* kChipSelected = "yuanjiaoanjiu-xuanzhongzhuangtai(155x61).png";
    static constexpr const char* kChipIdle = "yuanjiaoanjiu-weixuanzhongzhuangtai(155x61).png";
    enum Tag { kTagFinish = 2 };

    // One style chip.
    struct StyleChip {
        bool selected = false;
        std::string id;  // the style id as decimal text
        std::string name;
        tv::ImageView* chip = nullptr;
    };

    explicit DarenListFilter(int viewId);
    ~DarenListFilter() override;

    void onEnter() override;
    void onExit() override;

    const DarenFilter& filter() const { return m_filter; }
    int chipCount() const { return m_chipCount; }
    const std::vector<StyleChip>& chips() const { return m_chips; }
    // The number a price field's text starts with ("12.5元" gives 12.5); 0 when it starts with
    // none. Only plain decimals count, and the value stays within a price's range.
    static float leadingPrice(const std::string& text);

private:
    void bindPriceFields();
    void onUpdataList(const std::map<int, std::string>& styles);
    void onClickStyle(size_t index);
    void onFinish();

    void addEvt();
    void delEvt();

    DarenFilter m_filter;
    int m_chipCount = 0;
    std::unique_ptr<InputCtrl> m_minPriceInput;
    std::unique_ptr<InputCtrl> m_maxPriceInput;
    std::vector<StyleChip> m_chips;
};

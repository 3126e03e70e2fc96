#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "wardrobe/MoxingOprHelper.h"

class DarenOrderInfoRes;
class MoXingView;
class MyKaiFangYiGuiRes;
class TabBarCtrl;

namespace tv {
class ImageView;
class ScrollView;
}  // namespace tv

// Composing the outfit of an accepted order (view 93), opened with the order id: the
// requirement, the requester's virtual model and the requester's open wardrobe by category.
// A tap chooses a garment (the nine-grid shows the choice) and dresses the model with it when
// the model can wear it; a long press opens the garment's details. The next button hands the
// choice to the gift-word step.
class DapeiCaoZuoView : public ViewBase {
public:
    struct disposeAndtype {
        int dispose = 0;
        int type = 0;
        std::string imageUrl;
    };

    static constexpr const char* kLayout = "2_NewUi_chuandacaozuo/2_NewUi_chuandacaozuo.ExportJson";
    static constexpr int kCategories[] = {800020, 800023, 800024, 800027, 800059};
    static constexpr float kCellWidth = 160;
    static constexpr float kCellHeight = 204;
    static constexpr float kCellPitchX = 170;
    static constexpr float kCellPitchY = 214;
    // A touch held longer than this opens the garment's details instead of choosing it.
    static constexpr uint32_t kLongPressMs = 1500;
    static constexpr const char* kNothingChosenText = "穿搭服饰数量为零";

    explicit DapeiCaoZuoView(int viewId);
    ~DapeiCaoZuoView() override;

    void onEnter() override;
    void onExit() override;

    std::string orderId() const { return value().asString(); }
    const std::vector<int>& chosenIds() const { return m_chosenIds; }
    const std::vector<std::string>& chosenUrls() const { return m_chosenUrls; }
    bool hasSelected(int id) const;
    // The ids in decimal joined by ","; empty for none.
    static std::string getIds(const std::vector<int>& ids);
    MoXingView* model() const { return m_model.get(); }
    const MoxingOprHelper& dresser() const { return m_modelOpr; }
    tv::Widget* cellOf(int garmentId) const;

private:
    void initUserRemo();
    void onDataBack(std::unique_ptr<DarenOrderInfoRes> record);
    void showRequirement(const DarenOrderInfoRes* record);
    void onYiGuiDataBack(const std::vector<std::unique_ptr<MyKaiFangYiGuiRes>>& garments);
    void onTabChange(TabBarCtrl* bar);
    void onImageClick(tv::Widget* cell, tv::TouchEventType type);
    void onCellTap(int id);
    void selectedTarget(int id, const std::string& url);
    void cancelSelect(int id);
    void update9Images();
    void removeAllLoadingImages();
    void clearGrid();
    void resizeGrid();
    void showNext();
    void submit();
    int shownCategory() const;

    tv::RefPtr<MoXingView> m_model;
    tv::ScrollView* m_garmentList = nullptr;
    tv::Widget* m_gridPanel = nullptr;
    std::vector<std::string> m_chosenUrls;
    std::unique_ptr<TabBarCtrl> m_tabBar;
    tv::RefPtr<tv::Widget> m_garmentTemplate;
    std::vector<int> m_chosenIds;
    std::map<int, disposeAndtype> m_garmentInfo;
    MoxingOprHelper m_modelOpr;
    std::vector<tv::ImageView*> m_loadingImages;
    std::optional<uint32_t> m_pressTime;
};

#pragma once

#include "app/ViewBase.h"

class YifuInfoRes;

// The garment detail (panel 97): one garment's picture, its category, cut, season, pattern,
// price range and how much its owner likes it, in up to five stars. The screen below keeps no
// back key while the panel is shown.
class YifuInfoView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_yishixiangqing/2_NewUi_yishixiangqing.ExportJson";
    static constexpr const char* kTitle = "衣饰详情";
    static constexpr const char* kStarOn = "star_color.png";
    static constexpr const char* kStarOff = "star_bai.png";
    static constexpr int kStars = 5;

    explicit YifuInfoView(int viewId);
    ~YifuInfoView() override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

private:
    void onYifuDataBack(const YifuInfoRes& garment);
    static void setScreenBelowKeyboard(bool enable);
};

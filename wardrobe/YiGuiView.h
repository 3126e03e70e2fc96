#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/TabBarCtrl.h"
#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "wardrobe/GarmentSelection.h"
#include "wardrobe/WardrobeCabinet.h"
#include "wardrobe/WardrobeGrid.h"

namespace tv {
class Button;
class ImageView;
class Layout;
class ScrollView;
class Text;
class Widget;
}  // namespace tv

class YiGuiImg;
class YiGuiRes;

// The user's own wardrobe (view 35): a cabinet drawn from the user's decoration pictures whose
// doors slide apart, behind them a three-column grid of the user's garments by category, fifteen
// at a time, and the tabs' counts; a comparison tip fades in over the doors after they close.
// A tap on a garment selects it and, in single mode, opens the garment menu (cut out, tags,
// enlarge, delete); batch mode selects several for deleting or a paid batch cut-out. Adding
// clothes asks the host for a photo and hands it to the upload screen.
class YiGuiView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_wodeyigui/2_NewUi_wodeyigui.ExportJson";
    static constexpr const char* kDoorsShut = "guimen1.png";
    static constexpr const char* kDoorsOpen = "guimen2.png";
    static constexpr const char* kTabNormal = "425.3.3.0-link.png";
    static constexpr const char* kTabCurrent = "425.3.3.1-hover.png";
    static constexpr const char* kModeOn = "zishe.png";
    static constexpr const char* kModeOff = "gayshe.png";
    static constexpr const char* kNothingSelected = "你未选择服饰";
    static constexpr const char* kComingSoon = "全新功能即将上线，稍后再约。";
    static constexpr const char* kDeleteAskStart = "确认删除这";
    static constexpr const char* kDeleteAskEnd = "件衣饰吗？";
    static constexpr const char* kPhotoTimer = "onDelayBack";
    static constexpr float kPhotoDelay = 1.0f;
    static constexpr float kMessageSeconds = 1.0f;
    static constexpr float kTipFadeSeconds = 1.0f;
    static constexpr float kTipShownSeconds = 3.0f;
    static constexpr int kWardrobeTab = 2;
    static constexpr tv::Color3B kModeColour{175, 100, 204};
    static constexpr tv::Color3B kModeGrey{166, 166, 166};

    enum Tag {
        kTagAdd = 1,
        kTagDoors = 2,
        kTagSingleMode = 3,
        kTagSoonFirst = 4,
        kTagBatchMode = 5,
        kTagSoonSecond = 6,
        kTagBack = 7,
    };
    enum MenuKind { kAddMenu = 1, kGarmentMenu = 2 };

    explicit YiGuiView(int viewId);
    ~YiGuiView() override;

    void onEnter() override;
    void onExit() override;

    // --- browsing
    void open();
    void close();
    void onSwitchChange();
    void onDelayHideTips(float elapsed);
    void setMen(const WardrobeCabinet::Pictures& pictures);
    void onTabChange(TabBarCtrl* bar);
    void addYifu(const std::vector<YiGuiImg*>& garments);
    void removeAllLoadingImages();
    // Null: no wardrobe (every count reads 0).
    void onYiGuiDataBack(std::unique_ptr<YiGuiRes> wardrobe);
    void onPkBack(const std::string& tip);

    // --- garments, menus and modes
    void onImageClick(tv::Widget* cell);
    bool hasSelected(int apparelId) const { return m_selection.has(apparelId); }
    void selectedTarget(int apparelId) { m_selection.add(apparelId); }
    void cancelSelect(int apparelId) { m_selection.remove(apparelId); }
    std::string getIds() const { return m_selection.joined(); }
    void freshSelect();
    void showMenu(int kind);
    void hideMenu();
    void onDelSuccess();
    void onPiliangKoutuBack(const std::vector<std::string>& order);
    void onPaiZhaoSuccess(const std::string& path);
    void onDelayBack(float elapsed);

    // What the screen shows, for its owner's checks.
    const YiGuiRes* wardrobe() const { return m_yiGuiRes.get(); }
    const WardrobeGrid& grid() const { return m_grid; }
    tv::ImageView* cellOf(int apparelId) const;
    const GarmentSelection& selection() const { return m_selection; }
    bool isBatchMode() const { return m_isBatchMode; }
    const std::string& photoPath() const { return m_photoPath; }
    const std::string& curImageUrl() const { return m_curImageUrl; }
    int currentTab() const { return m_tabBar.getSelectedIndex(); }

private:
    void bindBrowsing();
    void bindTabs();
    void bindModes();
    void initMenu1();
    void initMenu2();
    void initQueren();
    void initDelAlert();
    void addEvt();
    void delEvt();

    bool doorsOpen() const;
    void showDoorSwitch(const char* picture);
    void showEmptyPrompt(bool shown);
    bool isEmptyWardrobe() const;
    void showCounts();
    void showTabPictures(int current);
    tv::ImageView* makeCell(const YiGuiImg& garment);
    void setMode(bool batch);
    void askDelete();
    void askBatchCutout();
    void openCutout();
    void openTags();
    void openEnlarged();
    std::string cachedPicture() const;

    std::unique_ptr<YiGuiRes> m_yiGuiRes;
    TabBarCtrl m_tabBar;
    tv::RefPtr<tv::Widget> m_cellTemplate;
    WardrobeGrid m_grid;
    WardrobeCabinet::Pieces m_cabinet;
    float m_leftDoorX = 0;
    float m_rightDoorX = 0;
    GarmentSelection m_selection;
    bool m_isBatchMode = false;
    std::string m_photoPath;
    std::string m_curImageUrl;

    tv::Widget* m_doorsPanel = nullptr;
    tv::Widget* m_tipPanel = nullptr;
    tv::Text* m_tipLabel = nullptr;
    tv::Button* m_doorSwitch = nullptr;
    tv::Widget* m_emptyPrompt = nullptr;
    tv::Widget* m_addMenu = nullptr;
    tv::Widget* m_garmentMenu = nullptr;
    tv::Widget* m_moreMenu = nullptr;
    tv::Widget* m_batchBar = nullptr;
    tv::Widget* m_deleteAlert = nullptr;
    tv::Text* m_deleteText = nullptr;
};

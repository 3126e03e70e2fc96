#pragma once

#include <string>
#include <vector>

#include "app/TabBarCtrl.h"
#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

namespace tv {
class Button;
class ImageView;
class Layout;
class ScrollView;
class Text;
class Widget;
}  // namespace tv

class YiGuiStyle;

// The shop of wardrobe decoration packages (view 70): up to four packages as tabs; for the
// current one its cabinet styles and patterns as picture cells, what buying it adds and costs,
// a preview of a style with a pattern that can be applied, and the purchase of a paid package
// through the payment screens.
class ZhuangsiYiGuiView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_zhuangxiuyigui/2_NewUi_zhuangxiuyigui.ExportJson";
    static constexpr const char* kTabOn = "violet.png";
    static constexpr const char* kTabOff = "gray.png";
    static constexpr const char* kPatternIdle = "yiguianniu2.png";
    static constexpr const char* kPatternPicked = "anniuxiao.png";
    static constexpr const char* kBoughtText = "您已购买该套餐包，有效期至";
    static constexpr const char* kAddsText = "此装修包能增加";
    static constexpr const char* kAddsUnit = "件衣柜容量";
    static constexpr const char* kAppliedText = "应用成功";
    static constexpr int kTabs = 4;
    static constexpr int kColumns = 3;
    static constexpr float kCellColumnStep = 227;
    static constexpr float kCellRowStep = 390;
    static constexpr float kCellLeft = 35;
    static constexpr float kCellTop = 20;
    static constexpr float kPatternStep = 82;
    static constexpr float kPatternLeft = 11;
    static constexpr float kBuyPanelRoom = 200;
    static constexpr tv::Color3B kTabColour{175, 100, 204};
    static constexpr tv::Color3B kTabGrey{166, 166, 166};

    explicit ZhuangsiYiGuiView(int viewId);
    ~ZhuangsiYiGuiView() override;

    void onEnter() override;
    void onExit() override;

    void onTabClick(TabBarCtrl* bar);
    void initScroll();
    void layoutScroll();
    void initYulan();
    void addStyle(int id, const std::string& pictureUrl, const std::string& caption);
    void addPattern(int id, const std::string& pictureUrl, const std::string& caption);
    void onStyleClick(tv::Widget* cell);
    void onPatternClick(tv::Widget* button);
    void onStyleBack();
    void onApplySuccess();
    void onPayBack(const std::string& orderId);
    void onOrderCreated(const std::string& orderId);
    void removeAllLoadingImages();

    // The package of the current tab, looked up in the user state each time (null when none).
    YiGuiStyle* currentPackage() const;
    const std::vector<int>& packageIds() const { return m_packageIds; }
    int styleId() const { return m_styleId; }
    int patternId() const { return m_patternId; }
    float scrollPercent() const { return m_scrollPercent; }
    float scrollStep() const { return m_scrollStep; }
    tv::Layout* styleCells() const { return m_styleCells; }
    tv::Layout* patternCells() const { return m_patternCells; }
    tv::ScrollView* patternStrip() const { return m_strip; }

private:
    void bindList();
    void bindTabs();
    void showTabs(int current);
    void buildTabs();
    void showPackage(const YiGuiStyle& package);
    tv::Widget* addCell(tv::Layout* target, int id, const std::string& pictureUrl,
                        const std::string& caption, bool marked);
    void buildStrip(const YiGuiStyle& package);
    void onArrow();
    void closePreview();
    void apply();
    void buy();
    static bool isBought(const YiGuiStyle& package);

    TabBarCtrl m_tabBar;
    std::vector<int> m_packageIds;
    bool m_tabsBuilt = false;
    // The current tab's package by id: the packages live in the user state, which may free them.
    int m_curPackageId = 0;
    bool m_hasPackage = false;
    int m_styleId = 0;
    int m_patternId = 0;
    float m_scrollStep = 0;
    float m_scrollPercent = 0;
    float m_listHeight = 0;
    float m_listY = 0;
    tv::RefPtr<tv::Widget> m_cellTemplate;
    tv::RefPtr<tv::Widget> m_patternButtonTemplate;
    std::vector<tv::RefPtr<tv::ImageView>> m_cells;

    tv::ScrollView* m_list = nullptr;
    tv::Text* m_boughtLabel = nullptr;
    tv::Layout* m_styleCells = nullptr;
    tv::Widget* m_line = nullptr;
    tv::Widget* m_patternCaption = nullptr;
    tv::Layout* m_patternCells = nullptr;
    tv::Widget* m_buyPanel = nullptr;
    tv::Widget* m_preview = nullptr;
    tv::ScrollView* m_strip = nullptr;
    tv::Widget* m_arrow = nullptr;
    tv::Widget* m_applyButton = nullptr;
    tv::ImageView* m_previewStyle = nullptr;
    tv::ImageView* m_previewTop = nullptr;
    tv::ImageView* m_previewBottom = nullptr;
    tv::Widget* m_stripCaption = nullptr;
    tv::Widget* m_backButton = nullptr;
};

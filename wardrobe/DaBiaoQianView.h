#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "protocol/BiaoQianComValue.h"

namespace tv {
class ImageView;
class Layout;
class ScrollView;
class Text;
class TextField;
class Widget;
}  // namespace tv

class BiaoQianQueryRes;

// Tags one garment of the user's own wardrobe (view 49), opened with the path of the garment's
// cached picture: category, cut, pattern, seasons, a love level of 0 to 5 stars and a price
// range. Each tag group is a header that opens its options below it, five to a row; "finish"
// saves every tag at once and the saved answer closes the screen.
class DaBiaoQianView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_bianjibiaoqian/2_NewUi_bianjibiaoqian.ExportJson";
    static constexpr const char* kStarLit = "star_color.png";
    static constexpr const char* kStarUnlit = "star_bai.png";
    static constexpr const char* kPriceTitle = "价格";
    static constexpr const char* kPriceUnit = "元";
    static constexpr float kContentHeight = 1386;
    static constexpr int kStars = 5;
    static constexpr int kSections = 4;
    static constexpr int kPriceDigits = 6;
    static constexpr int kCutCharacters = 2;
    static constexpr tv::Color3B kChosenColour{175, 100, 204};
    static constexpr tv::Color3B kOptionColour{0, 0, 0};

    enum Tag { kTagBack = 1, kTagFinish = 2 };
    enum Section { kCategory = 0, kCut = 1, kPattern = 2, kSeason = 3 };

    explicit DaBiaoQianView(int viewId);
    ~DaBiaoQianView() override;

    void onEnter() override;
    void onExit() override;

    void initSubMenu();
    void createLeibie();
    void createKuanShi();
    void createYangShi();
    void createJijie();
    void showContent(int section);
    void onTitleClick(tv::Widget* header);
    void resetScrollConent();
    void setDefault(tv::Widget* header, const std::string& value, const std::string& title);
    void setLeiBie(int id);
    void setKuanshi(int id);
    void setYangshi(int id);
    void setJijie(const std::string& seasons);
    void setLove(int level);
    void setJiage(float low, float high);
    static std::string getNewStr(const std::string& text);
    void refreshStyle1();
    void refreshStyle2();
    void refreshStyle3();
    void refreshStyle4();
    void onLeibieShiClick(tv::Text* label);
    void onKuanShiClick(tv::Text* label);
    void onYangShiClick(tv::Text* label);
    void onJijieShiClick(tv::Text* label);
    void onQueryBack(const BiaoQianQueryRes& tags);
    void onSaveBack();
    void commit();

    // What the editor holds, for its owner's checks.
    int type() const { return m_type; }
    int style() const { return m_style; }
    int pattern() const { return m_pattern; }
    const std::string& season() const { return m_season; }
    int love() const { return m_love; }
    const std::string& price() const { return m_price; }
    int openSection() const { return m_openSection; }
    int apparelId() const { return m_apparelId; }
    tv::Layout* optionPanel(int section) const;
    tv::Widget* header(int section) const;
    tv::ScrollView* scrollView() const { return m_scrollView; }
    std::vector<tv::Text*> optionLabels(int section) const;

private:
    void bindPriceFields();
    void editPrice(tv::TextField* field);
    void onPriceTyped();
    void onStarClick(tv::Widget* star);
    void choose(int section, int id, const std::vector<BiaoQianComValue>& options);
    void refreshSection(int section, const std::vector<int>& chosen);
    void rebuild(int section);
    bool isCut(int id) const;
    void placeHeader(tv::Widget* header, const std::string& below);

    int m_type = 0;
    int m_style = 0;
    int m_pattern = 0;
    std::string m_season;
    int m_love = 0;
    std::string m_price = "0-0";
    // The garment being tagged, fixed when the screen enters.
    int m_apparelId = 0;
    tv::RefPtr<tv::Widget> m_rowTemplate;
    tv::ScrollView* m_scrollView = nullptr;
    std::array<tv::Layout*, kSections> m_panels{};
    std::array<tv::Widget*, 6> m_headers{};
    std::array<std::vector<BiaoQianComValue>, kSections> m_options;
    int m_openSection = -1;
    std::array<int, kSections> m_selected = {-1, -1, -1, -1};
    std::array<tv::ImageView*, kStars> m_stars{};
    tv::TextField* m_lowField = nullptr;
    tv::TextField* m_highField = nullptr;
};

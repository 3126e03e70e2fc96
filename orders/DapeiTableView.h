/*
 * Keeps the state of all three steps in one object: m_step tells which step is current, and the
 * selection, the pop-up choices and the last answers live beside it as members. Data comes in
 * through two callbacks with different ownership: onQueryBack only borrows the option lists, while
 * onYiGuiDataBack takes the wardrobe over. What the steps save goes to the requirement, which this
 * class reaches by pointer and does not own.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

namespace tv {
class ScrollView;
class Text;
class TextField;
}  // namespace tv

class BiaoQianComValue;
class DapeiYaoQiu;
class QueryDingdanNeiRong;
class RadioCtrl;
class TabBarCtrl;
class YiGuiImg;
class YiGuiRes;

// The outfit requirement form (view 47), opened with the asked stylist's or celebrity's user id:
// step 1 hides garments of the user's wardrobe from the stylist, step 2 picks one preferred
// garment, step 3 takes season, weather, temperature, occasion, style, identity and a remark.
// Everything goes into the requirement held by DataCenter; step 3 ends on the preview.
class DapeiTableView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_qingTAchuanda/2_NewUi_qingTAchuanda.ExportJson";
    static constexpr const char* kNoGarmentsText = "你衣柜里还没有服饰哦，快去上传服饰吧";
    static constexpr const char* kNoPreviousPreferredText = "未曾设置过优选服饰";
    static constexpr const char* kChoosePreferredText = "请选择一件优选服饰";
    static constexpr int kTagNext = 2;
    static constexpr int kOptionLabels = 5;
    static constexpr int kPopupItems = 15;
    static constexpr int kCategories[5] = {800020, 800023, 800024, 800027, 800059};
    // Unscoped on purpose of use: the values convert to int by themselves, as m_step and enterStep
    // work with plain int.
    enum Step { kHideStep = 0, kPreferStep = 1, kRequirementStep = 2 };

    explicit DapeiTableView(int viewId);
    // Defined out of line because the unique_ptr members point to types that are only declared
    // here; deleting them needs the full types.
    ~DapeiTableView() override;

    void onEnter() override;
    void onExit() override;

    void save();
    int step() const { return m_step; }
    // Returns a reference to the member, so it follows later taps; copy it to keep a selection as
    // it was.
    const std::vector<int>& selection() const { return m_selection; }
    tv::ScrollView* grid() const { return m_grid; }
    // The grid cell of a garment, or null.
    tv::Widget* cellOf(int garmentId) const;
    void onTabChange(TabBarCtrl* bar);

private:
    // One group of five option labels (season, occasion, style, weather).
    struct OptionGroup {
        // The braces set all five pointers to null, so a label that was not bound can be told by a
        // null check.
        std::array<tv::Text*, kOptionLabels> labels{};
    };
    // A pop-up of further occasions or styles.
    struct Popup {
        tv::Widget* panel = nullptr;
        std::vector<tv::ImageView*> items;
        int chosenId = 0;
        std::string chosenName;
        bool chosen = false;
    };

    void bindShell();
    // The tap handler is a member pointer, so one routine can bind groups that react differently,
    // for example with onSeasonTap or onWeatherTap.
    void bindGroup(OptionGroup& group, const char* panel, void (DapeiTableView::*tap)(tv::Text*));
    // The flag tells occasions from styles, as a Popup does not record which of the two it is;
    // onPopupFinish takes the same flag.
    void bindPopup(Popup& popup, const char* path, const char* morePath, bool occasion);
    void bindRequirementRows();
    void enterStep(int step);

    void onQueryBack(const QueryDingdanNeiRong& options);
    void fillSeasons(const std::vector<std::unique_ptr<BiaoQianComValue>>& options);
    void fillSingle(OptionGroup& group,
                    const std::vector<std::unique_ptr<BiaoQianComValue>>& options, bool shorten);
    void fillPopup(Popup& popup, const std::vector<std::unique_ptr<BiaoQianComValue>>& options);
    void fillIdentities(const std::vector<std::unique_ptr<BiaoQianComValue>>& options);
    void onSeasonTap(tv::Text* label);
    void onWeatherTap(tv::Text* label);
    void onOccasionTap(tv::Text* label);
    void onStyleTap(tv::Text* label);
    void selectAlone(OptionGroup& group, tv::Text* label);
    void onPopupItem(Popup& popup, tv::ImageView* item);
    void onPopupFinish(Popup& popup, bool occasion);
    void onTemperatureTap();
    void onRemarkTap();
    void saveRequirement();

    // Takes the answer by value, so the caller gives up ownership.
    void onYiGuiDataBack(std::unique_ptr<YiGuiRes> wardrobe);
    void showCounts();
    void clearGrid();
    void addYifu(const std::vector<YiGuiImg*>& items);
    void onGridScroll(int type);
    void onImageClick(tv::Widget* cell);
    void freshSelect();
    std::vector<std::string> selectedPictures() const;
    std::string getIds() const;
    void saveHidden();
    void savePreferred();
    bool sameAsLast() const;

    // Fetch it anew and check it for null instead of keeping the pointer: the order-submitted page
    // sets the requirement in DataCenter to null.
    DapeiYaoQiu* requirement() const;

    int m_step = kHideStep;
    std::unique_ptr<YiGuiRes> m_wardrobe;
    std::vector<int> m_selection;
    std::string m_lastHiddenIds;
    std::vector<int> m_lastHiddenIdList;
    std::vector<std::string> m_lastHiddenImages;
    std::string m_lastPreferredId;
    std::vector<std::string> m_lastPreferredImages;
    std::string m_temperature = "0";
    OptionGroup m_seasons, m_occasions, m_styles, m_weathers;
    Popup m_occasionPopup, m_stylePopup;
    std::unique_ptr<RadioCtrl> m_identities;
    std::unique_ptr<RadioCtrl> m_sameAsLast;
    std::unique_ptr<TabBarCtrl> m_tabs;
    // Holds a reference, so the template outlives its removal from the layout. The plain widget
    // pointers below hold none and start as null.
    tv::RefPtr<tv::Widget> m_cellTemplate;
    tv::ScrollView* m_grid = nullptr;
    tv::Text* m_title = nullptr;
    tv::Widget* m_wardrobePanel = nullptr;
    tv::Widget* m_requirementPanel = nullptr;
    tv::Widget* m_box = nullptr;
    tv::Widget* m_boxCaption = nullptr;
    tv::TextField* m_temperatureField = nullptr;
    tv::TextField* m_remarkField = nullptr;
    bool m_idle = true;
};

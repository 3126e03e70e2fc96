/*
 * Collects an outfit request in three steps: garments to hide, one garment to prefer, then the
 * requirement itself. The first two share one wardrobe grid and one selection, which enterStep
 * clears on the way in; save writes the finished step into the DapeiYaoQiu held by DataCenter
 * before moving on. Two answers feed the screen: the option lists with last time's choices, and
 * the user's wardrobe, which is paged into the grid by category. Weather, occasion and style reach
 * the requirement as they are picked, whereas identity, seasons and remark are gathered by
 * saveRequirement just before the preview opens.
 */
#include "orders/DapeiTableView.h"

#include <algorithm>
#include <utility>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/RadioCtrl.h"
#include "app/TabBarCtrl.h"
#include "app/TipsManager.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextureCache.h"
#include "protocol/BiaoQianComValue.h"
#include "protocol/DapeiYaoQiu.h"
#include "protocol/DinDanHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/QueryDingdanNeiRong.h"
#include "protocol/YiGuiImg.h"
#include "protocol/YiGuiRes.h"
#include "protocol/YiguiHandler.h"

namespace {

constexpr tv::Color3B kSelected{175, 100, 204};
constexpr tv::Color3B kNormal{0, 0, 0};
// Action tag of the "all" label, set apart from the option ids that the other season labels carry.
constexpr int kAllSeasons = -1;
constexpr const char* kLabelNames[DapeiTableView::kOptionLabels] = {
    "Label_xuanxiang", "Label_xuanxiang_0", "Label_xuanxiang_1", "Label_xuanxiang_2",
    "Label_xuanxiang_3"};
// Indexed by the step number in enterStep, so the order must follow the steps.
constexpr const char* kStepTitles[] = {"先藏起衣柜中不想让TA看到的衣饰",
                                       "选择希望出现在TA穿搭方案中的衣饰，只可选择一样哦",
                                       "填写穿搭需求"};
// The order is shared with kCategories and with the count slots read in showCounts.
constexpr const char* kTabs[] = {"Button_shangyi", "Button_kuzi", "Button_qunzi", "Button_xiezi",
                                 "Button_danpin"};
constexpr float kCellWidth = 160;
constexpr float kCellHeight = 204;

// A label's selection lives in its tag, 1 or 0, and its option id therefore goes into the action
// tag. A null label counts as not selected.
bool isSelected(const tv::Text* label) { return label && label->tag() == 1; }

void setSelected(tv::Text* label, bool selected) {
    if (!label) return;
    label->setTag(selected ? 1 : 0);
    label->setTextColor(selected ? kSelected : kNormal);
}

// The text before the first blank.
std::string firstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

// Joins with commas: {"3", "5"} gives "3,5", and no parts give an empty string.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
    return text;
}

}  // namespace

DapeiTableView::DapeiTableView(int viewId) : ViewBase(viewId) {}

DapeiTableView::~DapeiTableView() = default;

// Callers use the result without a null check; they rely on onEnter having put a requirement into
// DataCenter.
DapeiYaoQiu* DapeiTableView::requirement() const {
    return DataCenter::getInstance()->getDapeiYaoqiu();
}

// Finds garments already paged into the grid for the current tab; one on a page not yet loaded
// gives null.
tv::Widget* DapeiTableView::cellOf(int garmentId) const {
    if (!m_grid) return nullptr;
    for (tv::Node* child : m_grid->getChildren())
        if (child->tag() == garmentId) return dynamic_cast<tv::Widget*>(child);
    return nullptr;
}

// --- entering and leaving

void DapeiTableView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindShell();
    bindPopup(m_occasionPopup, "Panel_main4/Panel_changhe",
              "Panel_buzou3/Panel_changhe/Btn_qianjin", true);
    bindPopup(m_stylePopup, "Panel_main4_1/Panel_fengge", "Panel_buzou3/Panel_fengge/Btn_qianjin",
              false);
    bindGroup(m_seasons, "Panel_buzou3/Panel_jijie0", &DapeiTableView::onSeasonTap);
    bindGroup(m_occasions, "Panel_buzou3/Panel_changhe", &DapeiTableView::onOccasionTap);
    bindGroup(m_styles, "Panel_buzou3/Panel_fengge", &DapeiTableView::onStyleTap);
    bindGroup(m_weathers, "Panel_buzou3/Panel_tianqi", &DapeiTableView::onWeatherTap);
    bindRequirementRows();
    m_grid = find<tv::ScrollView>("Panel_buzou1/ScrollView_center");
    // Taken before the grid is emptied below, as the template is one of its children.
    m_cellTemplate = takeTemplate(m_grid, "Image_1");
    if (m_grid) {
        m_grid->removeAllChildren();
        m_grid->addEventListener([this](tv::ScrollView*, tv::ScrollEventType type) {
            onGridScroll(static_cast<int>(type));
        });
    }
    // No wardrobe has arrived yet, so the tabs start at 0.
    showCounts();
    // Needs bindShell to have run: entering a wardrobe step resets m_sameAsLast without a null
    // check.
    enterStep(kHideStep);
    listen(DinDanHandler::kDingdaQueryNeirongRes,
           [this](const QueryDingdanNeiRong& options) { onQueryBack(options); });
    // The user's own wardrobe only, not a late one of another owner's wardrobe screen.
    listen(YiguiHandler::kLookMyYiguiResult, [this](std::unique_ptr<YiGuiRes> wardrobe) {
        if (wardrobe->ownerId == DataCenter::getInstance()->m_userId)
            onYiGuiDataBack(std::move(wardrobe));
    });
    DataCenter* user = DataCenter::getInstance();
    // A requirement already in DataCenter is kept with its earlier values; just the star id is
    // replaced on each opening.
    if (!user->getDapeiYaoqiu()) user->setDapeiYaoqiu(new DapeiYaoQiu());
    // Any value that is not an integer, including none, means star id 0.
    const int starId = value().type() == tv::Value::Type::Integer ? value().asInt() : 0;
    requirement()->starId = starId;
    NetHttp::getInstance()->queryDingdanYaoqiu(user->m_userId, starId);
    NetHttp::getInstance()->lookMyYigui(user->m_userId, 0);
}

void DapeiTableView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void DapeiTableView::bindShell() {
    bindBack();
    bindClick("Panel_xiayibu/Label_neirong_0", kTagNext, [this] { save(); });
    m_title = find<tv::Text>("Label_neirong");
    m_wardrobePanel = find("Panel_buzou1");
    m_requirementPanel = find("Panel_buzou3");
    m_box = find("Panel_xiayibu/Image_tu");
    m_boxCaption = find("Panel_xiayibu/Label_neirong");
    // A radio control with one item, used as a check box: it starts unchecked (-1), and sameAsLast
    // reads item 0.
    m_sameAsLast = std::make_unique<RadioCtrl>();
    m_sameAsLast->m_multiSelect = true;
    m_sameAsLast->setSkins("radio_normal.png", "selectedTag.png");
    m_sameAsLast->setDefaultSelectedIndex(-1);
    m_sameAsLast->setRenders({find<tv::ImageView>("Panel_xiayibu/Image_tu")});
    std::vector<tv::Widget*> tabs;
    for (const char* tab : kTabs) {
        if (tv::Widget* widget = find(std::string("Panel_buzou1/") + tab)) tabs.push_back(widget);
    }
    m_tabs = std::make_unique<TabBarCtrl>();
    m_tabs->setItems(tabs);
    m_tabs->setSkins("orders_tab.png", "orders_tab_on.png");
    m_tabs->setSelectedIndex(0);
    m_tabs->updateSkinsShow();
    // Set after the first tab is selected. The grid is first filled when the wardrobe arrives and
    // onYiGuiDataBack calls onTabChange itself.
    m_tabs->m_onChange = [this](TabBarCtrl* bar) { onTabChange(bar); };
    if (tv::Widget* note = find("Panel_beizhukuang")) note->setVisible(false);
}

// Prepares the labels of one option row. They stay hidden until fillSingle has an option for them,
// so a tap handler cannot run on a label without an id. A missing label is stored as null, which
// keeps label i lined up with option i.
void DapeiTableView::bindGroup(OptionGroup& group, const char* panel,
                               void (DapeiTableView::*tap)(tv::Text*)) {
    tv::Widget* holder = find(panel);
    for (int i = 0; i < kOptionLabels; ++i) {
        tv::Text* label = holder ? find<tv::Text>(holder, kLabelNames[i]) : nullptr;
        group.labels[i] = label;
        if (!label) continue;
        label->setTag(0);
        label->setVisible(false);
        onTap(label, [this, tap, label] { (this->*tap)(label); });
    }
}

void DapeiTableView::bindPopup(Popup& popup, const char* path, const char* morePath,
                               bool occasion) {
    tv::Widget* inner = find(path);
    // The path names the inner content, but its parent is what gets shown and hidden.
    popup.panel = inner ? dynamic_cast<tv::Widget*>(inner->parent()) : nullptr;
    if (popup.panel) popup.panel->setVisible(false);
    for (int k = 1; k <= kPopupItems && inner; ++k) {
        auto* item = find<tv::ImageView>(inner, "Image_" + std::to_string(k));
        // Pushed even when null, so that the position in items still tells fillPopup which option
        // belongs there.
        popup.items.push_back(item);
        // The handlers hold the popup by reference, so it must live as long as they do; the two
        // passed in are members of this view.
        if (item) onTap(item, [this, &popup, item] { onPopupItem(popup, item); });
    }
    if (!inner) return;
    if (tv::Widget* cancel = find(inner, "Label_quxiao")) {
        onTap(cancel, [&popup] {
            if (popup.panel) popup.panel->setVisible(false);
        });
    }
    if (tv::Widget* finish = find(inner, "Label_finish"))
        onTap(finish, [this, &popup, occasion] { onPopupFinish(popup, occasion); });
    // Opens the pop-up; fillPopup decides whether this button is visible.
    if (tv::Widget* more = find(morePath)) {
        onTap(more, [&popup] {
            if (popup.panel) popup.panel->setVisible(true);
        });
    }
}

void DapeiTableView::bindRequirementRows() {
    auto* first = find<tv::ImageView>("Panel_buzou3/Panel_shenfen/Image_1");
    auto* second = find<tv::ImageView>("Panel_buzou3/Panel_shenfen/Image_1_0");
    m_identities = std::make_unique<RadioCtrl>();
    m_identities->setSkins("radio_normal.png", "selectedTag.png");
    // The first identity is preselected, so saveRequirement has one to store even if the user
    // never touches the row.
    m_identities->setDefaultSelectedIndex(0);
    m_identities->setRenders(first, second);
    m_remarkField = find<tv::TextField>("Panel_buzou3/Panel_beizhu/TextField_xuanxiang");
    if (m_remarkField) {
        m_remarkField->setString("");
        // The field just displays text. Input goes through the TxtInputView panel, opened by a tap
        // on the surrounding row.
        m_remarkField->setEnabled(false);
    }
    if (tv::Widget* remark = find("Panel_buzou3/Panel_beizhu"))
        onTap(remark, [this] { onRemarkTap(); });
    m_temperatureField = find<tv::TextField>("Panel_buzou3/Panel_wendu/TextField_xuanxiang_0");
    if (m_temperatureField) m_temperatureField->setEnabled(false);
}

// Switches panels for a step. Both wardrobe steps begin with an empty selection, no marks and the
// box unchecked, so whatever the previous step selected must be stored before this is called.
void DapeiTableView::enterStep(int step) {
    m_step = step;
    if (m_title) m_title->setString(kStepTitles[step]);
    const bool wardrobe = step != kRequirementStep;
    if (m_wardrobePanel) m_wardrobePanel->setVisible(wardrobe);
    if (m_requirementPanel) m_requirementPanel->setVisible(!wardrobe);
    if (m_box) m_box->setVisible(wardrobe);
    if (m_boxCaption) m_boxCaption->setVisible(wardrobe);
    for (Popup* popup : {&m_occasionPopup, &m_stylePopup})
        if (popup->panel) popup->panel->setVisible(false);
    if (tv::Widget* note = findOptional(rootWidget(), "Panel_beizhukuang")) note->setVisible(false);
    if (!wardrobe) return;
    m_selection.clear();
    freshSelect();
    m_sameAsLast->resetSelectedIndex(-1);
}

// --- the option answer

void DapeiTableView::onQueryBack(const QueryDingdanNeiRong& options) {
    requirement()->userName = options.userName;
    for (size_t i = 0; i < options.hideIds.size(); ++i) {
        const std::string& id = options.hideIds[i];
        // Empty and "0" entries stand for no garment. The rest are kept in two forms: {"12", "0",
        // "7"} becomes the string "12,7" for the requirement and the list {12, 7} for removing
        // garments from the wardrobe.
        if (id.empty() || id == "0") continue;
        m_lastHiddenIds += (m_lastHiddenIds.empty() ? "" : ",") + id;
        m_lastHiddenIdList.push_back(std::atoi(id.c_str()));
    }
    m_lastHiddenImages = options.hideImages;
    m_lastPreferredId = options.priorId;
    if (!options.priorImage.empty()) m_lastPreferredImages.push_back(options.priorImage);
    fillSeasons(options.seasons);
    fillSingle(m_occasions, options.occasions, true);
    fillPopup(m_occasionPopup, options.occasions);
    fillSingle(m_styles, options.styles, false);
    fillPopup(m_stylePopup, options.styles);
    fillSingle(m_weathers, options.weathers, false);
    fillIdentities(options.identities);
    if (m_temperatureField) m_temperatureField->setPlaceholder("请输入温度");
    // Bound here and not in onEnter, so the temperature row reacts only once the options have
    // arrived.
    if (tv::Widget* row = find("Panel_buzou3/Panel_wendu"))
        onTap(row, [this] { onTemperatureTap(); });
}

void DapeiTableView::fillSeasons(const std::vector<std::unique_ptr<BiaoQianComValue>>& options) {
    fillSingle(m_seasons, options, false);
    // The last label is always turned into "all", over anything fillSingle wrote there, so four
    // labels are left for single seasons.
    tv::Text* all = m_seasons.labels[kOptionLabels - 1];
    if (!all) return;
    all->setString("全部");
    setSelected(all, false);
    all->setActionTag(kAllSeasons);
    // With three options or fewer "all" stays hidden.
    all->setVisible(options.size() >= 4);
}

// Fills as many labels as there are options. With shorten, just the text before the first blank is
// shown, or the whole text if it has none.
void DapeiTableView::fillSingle(OptionGroup& group,
                                const std::vector<std::unique_ptr<BiaoQianComValue>>& options,
                                bool shorten) {
    for (size_t i = 0; i < group.labels.size() && i < options.size(); ++i) {
        tv::Text* label = group.labels[i];
        if (!label) continue;
        label->setActionTag(options[i]->id);
        label->setString(shorten ? firstWord(options[i]->attribute) : options[i]->attribute);
        setSelected(label, false);
        label->setVisible(true);
    }
}

// Options 6 to 20 go into the pop-up; its "more" button shows only when there are any.
void DapeiTableView::fillPopup(Popup& popup,
                               const std::vector<std::unique_ptr<BiaoQianComValue>>& options) {
    if (!popup.panel) return;
    for (size_t k = 0; k < popup.items.size(); ++k) {
        tv::ImageView* item = popup.items[k];
        if (!item) continue;
        // The row's labels take the first five options, so item k shows option k + 5. With 8
        // options, items 0 to 2 show options 5 to 7 and the others are hidden.
        const size_t option = k + kOptionLabels;
        const bool filled = option < options.size();
        item->setVisible(filled);
        if (!filled) continue;
        item->setTouchEnabled(true);
        // Unlike the row labels, pop-up items keep the id in the tag, because their selection is
        // tracked in the Popup.
        item->setTag(options[option]->id);
        item->setName(options[option]->attribute);
        setText(item, "Label_neirong", options[option]->attribute);
    }
    const bool more = options.size() > kOptionLabels;
    // The popup is recognised by its address; the paths must match those given to bindPopup in
    // onEnter.
    const char* path = &popup == &m_occasionPopup ? "Panel_buzou3/Panel_changhe/Btn_qianjin"
                                                  : "Panel_buzou3/Panel_fengge/Btn_qianjin";
    if (tv::Widget* button = find(path)) button->setVisible(more);
}

void DapeiTableView::fillIdentities(const std::vector<std::unique_ptr<BiaoQianComValue>>& options) {
    // Caption i belongs to radio item i as set in bindRequirementRows; the suffix _0 is on the
    // first caption here but on the second image there.
    const char* captions[] = {"Panel_buzou3/Panel_shenfen/Label_xuanxiang_0",
                              "Panel_buzou3/Panel_shenfen/Label_xuanxiang"};
    for (size_t i = 0; i < 2 && i < options.size() && i < m_identities->size(); ++i) {
        tv::ImageView* choice = m_identities->item(i);
        if (!choice) continue;
        // saveRequirement reads the identity's id and name back from the tag and the name.
        choice->setTag(options[i]->id);
        choice->setName(options[i]->attribute);
        setText(captions[i], options[i]->attribute);
    }
}

// --- option taps

void DapeiTableView::onSeasonTap(tv::Text* label) {
    setSelected(label, !isSelected(label));
    // Selecting "all" clears the single seasons. The loop clears "all" as well, hence the
    // setSelected after it.
    if (label->actionTag() != kAllSeasons || !isSelected(label)) return;
    for (tv::Text* each : m_seasons.labels) setSelected(each, false);
    setSelected(label, true);
}

// Tapping the selected label again leaves it selected, so once a row has a choice it can be
// changed but not emptied.
void DapeiTableView::selectAlone(OptionGroup& group, tv::Text* label) {
    for (tv::Text* each : group.labels) setSelected(each, false);
    setSelected(label, true);
}

void DapeiTableView::onWeatherTap(tv::Text* label) {
    selectAlone(m_weathers, label);
    requirement()->weather = label->actionTag();
    requirement()->weatherName = label->getString();
}

// The name stored is the label's shortened text, while a choice made in the pop-up stores the full
// attribute.
void DapeiTableView::onOccasionTap(tv::Text* label) {
    selectAlone(m_occasions, label);
    requirement()->occasion = label->actionTag();
    requirement()->occasionName = label->getString();
}

void DapeiTableView::onStyleTap(tv::Text* label) {
    selectAlone(m_styles, label);
    requirement()->style = label->actionTag();
    requirement()->styleName = label->getString();
}

// Holds the choice in the popup and moves the tick to it; the requirement changes only in
// onPopupFinish.
void DapeiTableView::onPopupItem(Popup& popup, tv::ImageView* item) {
    popup.chosenId = item->tag();
    popup.chosenName = item->name();
    popup.chosen = true;
    for (tv::ImageView* each : popup.items) {
        // Hidden items were given no option by fillPopup, so their icons are left alone.
        if (each && each->isVisible())
            each->loadTexture(each == item ? "icon_click.png" : "icon2.png");
    }
}

// Finishing without a choice keeps the requirement as it was.
void DapeiTableView::onPopupFinish(Popup& popup, bool occasion) {
    if (popup.panel) popup.panel->setVisible(false);
    if (!popup.chosen) return;
    // Writes the same fields as a tap on a row label, so whichever was done last decides the
    // occasion or style.
    if (occasion) {
        requirement()->occasion = popup.chosenId;
        requirement()->occasionName = popup.chosenName;
    } else {
        requirement()->style = popup.chosenId;
        requirement()->styleName = popup.chosenName;
    }
}

void DapeiTableView::onTemperatureTap() {
    auto* input =
        dynamic_cast<TxtInputView*>(ViewManger::getInstance()->showPanel(ViewId::TxtInputView));
    if (!input || !m_temperatureField) return;
    // The degree sign goes into the field only. For an input of 20 the field shows "20℃", while
    // m_temperature and the requirement keep "20", and the bare number is handed to the panel
    // again next time.
    input->setComplete(
        m_temperatureField, TxtInputView::kInputNumber, "温度", true, 3, m_temperature,
        [this](const std::string& text) {
            m_temperature = text;
            if (m_temperatureField) m_temperatureField->setString(text + "℃");
            requirement()->temperature = text;
        },
        "℃");
}

void DapeiTableView::onRemarkTap() {
    auto* input =
        dynamic_cast<TxtInputView*>(ViewManger::getInstance()->showPanel(ViewId::TxtInputView));
    if (!input || !m_remarkField) return;
    // No callback is needed: saveRequirement reads the remark from the field.
    input->setComplete(m_remarkField, TxtInputView::kInputText, "备注", true, 50, "", nullptr, "");
}

// --- next

void DapeiTableView::save() {
    switch (m_step) {
        case kHideStep:
            saveHidden();
            break;
        case kPreferStep:
            savePreferred();
            break;
        default:
            saveRequirement();
            break;
    }
}

bool DapeiTableView::sameAsLast() const { return m_sameAsLast->hasSelected(0); }

void DapeiTableView::saveHidden() {
    // Until the wardrobe has arrived, next does nothing in this step or the following one.
    if (!m_wardrobe) return;
    DapeiYaoQiu* asked = requirement();
    const bool reuse = sameAsLast();
    asked->hideSameAsLast = reuse ? 1 : 0;
    // Ids and pictures are read before anything is removed: selectedPictures looks garments up in
    // the wardrobe, and onTabChange below clears the selection.
    asked->isShow = reuse ? m_lastHiddenIds : getIds();
    asked->hideImages = reuse ? m_lastHiddenImages : selectedPictures();
    if (m_wardrobe->items.empty()) {
        TipsManager::getInstance()->showFloatMsg(kNoGarmentsText);
        return;
    }
    const std::vector<int> hidden = reuse ? m_lastHiddenIdList : m_selection;
    // Hidden garments leave the local wardrobe, so the next step cannot offer them as the
    // preferred one.
    for (int id : hidden) m_wardrobe->removeYifu(id);
    // Hiding nothing is allowed; the grid and counts are then still right and the step simply
    // advances.
    if (!hidden.empty()) {
        showCounts();
        onTabChange(m_tabs.get());
    }
    enterStep(kPreferStep);
}

// Unlike hiding, this step needs a result: it advances only with a non-empty prior, either last
// time's id or the one selected now.
void DapeiTableView::savePreferred() {
    if (!m_wardrobe) return;
    DapeiYaoQiu* asked = requirement();
    const bool reuse = sameAsLast();
    asked->priorSameAsLast = reuse ? 1 : 0;
    asked->prior = reuse ? m_lastPreferredId : getIds();
    asked->priorImages = reuse ? m_lastPreferredImages : selectedPictures();
    if (m_wardrobe->items.empty()) {
        TipsManager::getInstance()->showFloatMsg(kNoGarmentsText);
        return;
    }
    if (!asked->prior.empty()) {
        enterStep(kRequirementStep);
        return;
    }
    if (reuse) {
        TipsManager::getInstance()->showFloatMsg(kNoPreviousPreferredText);
        // Unchecks the box, so the next attempt uses the grid selection and does not end in the
        // same message.
        m_sameAsLast->resetSelectedIndex(-1);
    } else {
        TipsManager::getInstance()->showFloatMsg(kChoosePreferredText);
    }
}

void DapeiTableView::saveRequirement() {
    DapeiYaoQiu* asked = requirement();
    const int chosen = m_identities->getSelectedIndex();
    // The index is negative when nothing is selected; the identity stored earlier is then kept.
    if (chosen >= 0 && static_cast<size_t>(chosen) < m_identities->size()) {
        if (tv::ImageView* choice = m_identities->item(static_cast<size_t>(chosen))) {
            asked->identity = choice->tag();
            asked->identityName = choice->name();
        }
    }
    asked->demand = m_remarkField ? m_remarkField->getString() : "";
    tv::Text* all = m_seasons.labels[kOptionLabels - 1];
    const bool everySeason = isSelected(all);
    std::vector<std::string> ids;
    std::vector<std::string> names;
    // Stops before the last label, which is "all" and has no real season id.
    for (int i = 0; i < kOptionLabels - 1; ++i) {
        tv::Text* label = m_seasons.labels[i];
        // A hidden label never received an option, so its action tag is no id and must be skipped
        // even when "all" is selected.
        if (!label || !label->isVisible()) continue;
        // "All" is sent as the list of single seasons: with options 11 to 14 the result is
        // "11,12,13,14", whatever else is selected.
        if (!everySeason && !isSelected(label)) continue;
        ids.push_back(std::to_string(label->actionTag()));
        names.push_back(label->getString());
    }
    asked->season = joined(ids);
    asked->seasonNames = joined(names);
    // The preview takes no value here; the answers are in the DapeiYaoQiu that DataCenter holds.
    ViewManger::getInstance()->showView(ViewId::DapeiTableYulanView);
}

// --- the wardrobe grid

void DapeiTableView::onYiGuiDataBack(std::unique_ptr<YiGuiRes> wardrobe) {
    // The view owns the wardrobe from here on. Counts and grid are rebuilt at once because they
    // still show the previous one, or nothing.
    m_wardrobe = std::move(wardrobe);
    showCounts();
    onTabChange(m_tabs.get());
}

void DapeiTableView::showCounts() {
    // Stays all zero without a wardrobe. Tab i reads slot i + 1, so slot 0 is not shown.
    int counts[YiGuiRes::kCountSlots] = {};
    if (m_wardrobe) m_wardrobe->getCount(counts);
    for (int i = 0; i < 5; ++i)
        setText(std::string("Panel_buzou1/") + kTabs[i] + "/Label_62_0",
                std::to_string(counts[i + 1]));
}

void DapeiTableView::clearGrid() {
    if (!m_grid) return;
    for (tv::Node* child : m_grid->getChildren()) {
        // Loads are cancelled while the cells still exist; here the cell itself is the loading
        // picture, not a child of it.
        if (auto* cell = dynamic_cast<tv::ImageView*>(child)) removeLoadImage(cell);
    }
    m_grid->removeAllChildren();
    // Shrinks the scroll area back to the visible size, as addYifu may have stretched it for many
    // rows.
    m_grid->setInnerContainerSize(m_grid->contentSize());
    tv::TextureCache::getInstance()->removeUnused();
}

// Also called directly, after the wardrobe arrives and after garments are hidden, to rebuild the
// grid for the tab already selected.
void DapeiTableView::onTabChange(TabBarCtrl* bar) {
    const int index = bar ? bar->getSelectedIndex() : m_tabs->getSelectedIndex();
    if (index < 0 || index > 4) return;
    clearGrid();
    if (!m_wardrobe) return;
    // The type must be set first, as the pages that follow are taken from that category.
    m_wardrobe->setCurrType(kCategories[index]);
    // A selection does not carry over to another tab, so the ids stored by a step come from one
    // category.
    m_selection.clear();
    addYifu(m_wardrobe->getCurrPage());
}

// Appends a page behind the cells already there; it serves both the first page of a tab and the
// later ones loaded by scrolling.
void DapeiTableView::addYifu(const std::vector<YiGuiImg*>& items) {
    if (!m_grid || !m_cellTemplate) return;
    // Keeps onGridScroll from starting another page while this one is being added and the
    // container resized.
    m_idle = false;
    const size_t shown = m_grid->getChildrenCount();
    for (size_t i = 0; i < items.size(); ++i) {
        const YiGuiImg& item = *items[i];
        const size_t index = shown + i;
        auto* cell = dynamic_cast<tv::ImageView*>(m_cellTemplate->clone());
        if (!cell) break;
        cell->setAdaptSizeToContent(false);
        cell->setContentSize(tv::Size(kCellWidth, kCellHeight));
        cell->setTag(item.apparelId);
        cell->setName(item.imageUrl);
        cell->setActionTag(item.type);
        cell->setTouchEnabled(true);
        cell->addTouchEventListener([this](tv::Widget* sender, tv::TouchEventType type) {
            if (type == tv::TouchEventType::Began) onImageClick(sender);
        });
        ViewBase::loadImage(cell, item.imageUrl);
        tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
        // The index runs on across pages: with 12 cells shown, the second new one has index 13, so
        // column 1, row 4, left 180 and top 4 * 224 + 20 = 916.
        place.setMargin(tv::Margin(static_cast<float>(index % 3) * 170 + 10,
                                   static_cast<float>(index / 3) * 224 + 20, 0, 0));
        cell->setLayoutParameter(place);
        if (tv::Widget* mark = findOptional(cell, "Image_2"))
            mark->setVisible(std::find(m_selection.begin(), m_selection.end(), item.apparelId) !=
                             m_selection.end());
        m_grid->addChild(cell);
    }
    const size_t n = m_grid->getChildrenCount();
    // Rows are 204 high with gaps of 20, plus 40 for the margins: 7 cells give 3 * 204 + 40 + 2 *
    // 20 = 692, which is 20 below the end of the third row at 672.
    const float height = static_cast<float>((n / 3 + 1) * 204 + 40 + (n / 3) * 20);
    const tv::Size view = m_grid->contentSize();
    m_grid->setInnerContainerSize(height > view.height ? tv::Size(view.width, height) : view);
    m_idle = true;
}

void DapeiTableView::onGridScroll(int type) {
    if (type != static_cast<int>(tv::ScrollEventType::ScrollToBottom)) return;
    if (!m_idle || !m_wardrobe) return;
    // The next page comes from the wardrobe already in memory, so no request is sent.
    addYifu(m_wardrobe->getNextPage());
}

void DapeiTableView::onImageClick(tv::Widget* cell) {
    const int id = cell->tag();
    tv::Widget* mark = findOptional(cell, "Image_2");
    const auto chosen = std::find(m_selection.begin(), m_selection.end(), id);
    if (chosen != m_selection.end()) {
        m_selection.erase(chosen);
        if (mark) mark->setVisible(false);
        return;
    }
    // Only one garment may be preferred: tapping B while A is selected empties the list, removes
    // A's mark and then adds B. In the hiding step taps add up.
    if (m_step == kPreferStep) {
        m_selection.clear();
        freshSelect();
    }
    m_selection.push_back(id);
    if (mark) mark->setVisible(true);
}

// Brings the marks of the loaded cells in line with m_selection; call it after changing the
// selection other than by a single tap.
void DapeiTableView::freshSelect() {
    if (!m_grid) return;
    for (tv::Node* child : m_grid->getChildren()) {
        const bool chosen =
            std::find(m_selection.begin(), m_selection.end(), child->tag()) != m_selection.end();
        if (tv::Widget* mark = findOptional(child, "Image_2")) mark->setVisible(chosen);
    }
}

// Pictures follow the order of the taps, like getIds. A garment no longer in the wardrobe yields
// none, so this must run before removeYifu.
std::vector<std::string> DapeiTableView::selectedPictures() const {
    std::vector<std::string> pictures;
    if (!m_wardrobe) return pictures;
    for (int id : m_selection) {
        for (const auto& item : m_wardrobe->items)
            if (item->apparelId == id) pictures.push_back(item->imageUrl);
    }
    return pictures;
}

std::string DapeiTableView::getIds() const {
    std::vector<std::string> ids;
    // Ids of 0 or less are left out: {12, 0, 7} gives "12,7". An empty result is what
    // savePreferred treats as no choice.
    for (int id : m_selection)
        if (id > 0) ids.push_back(std::to_string(id));
    return joined(ids);
}

/*
 * Lets the user tag one garment with a category, cut, pattern, seasons, love degree and price
 * range. Entering fixes the garment, binds the widgets and sends a query; the answer brings the
 * option lists and the stored tags, from which the panels are built and the unset values filled.
 * Taps store an id, update the header text and recolour the labels. Choosing another category
 * sends the query again, because the cuts depend on it. m_options, m_panels and m_selected are
 * indexed by section, and m_openSection names the one open panel or is -1. The finish button sends
 * the tags, and the success event closes the screen.
 */
#include "wardrobe/DaBiaoQianView.h"

#include <algorithm>

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/BiaoQianQueryRes.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseJson.h"
#include "protocol/YiguiHandler.h"
#include "wardrobe/TagOptionPanel.h"

namespace {

// The position is the header's index in m_headers: the first four are the sections with option
// panels, then come love and price. The tables below follow the same section order.
constexpr const char* kHeaderNames[] = {"Panel_leibie", "Panel_kuanshi",     "Panel_yangshi",
                                        "Panel_jijie",  "Panel_xiaichengdu", "Panel_jiagequjian"};
// Also the relative names by which a header can be placed below an open panel, so they must match
// the names given to the panels when they are built.
constexpr const char* kPanelNames[] = {"layout_1", "layout_2", "layout_3", "layout_4"};
constexpr const char* kPlaceholders[] = {"Panel_leibie_xuanxiang", "Panel_kuanshi_xuanxiang",
                                         "Panel_yangshi_xuanxiang", "Panel_jijie_xuanxiang"};
constexpr const char* kTitles[] = {"类别", "款式", "样式", "季节"};
constexpr const char* kTitleLabel = "Label_neirong";
constexpr const char* kValueLabel = "Label_neirong_0";
constexpr const char* kFirstHeaderBelow = "Panel_jiange";
constexpr int kLoveHeader = 4;
constexpr int kPriceHeader = 5;
constexpr int kHeaderTags = 4;
// Tag of a lit star or a picked season, whose other state is 0. Labels of the other sections carry
// their option's index as tag instead.
constexpr int kPicked = 1;

DataCenter* user() { return DataCenter::getInstance(); }

// The first match wins when an id occurs twice; -1 means the id is not in the list, as for every
// id in an empty list.
int indexOf(const std::vector<BiaoQianComValue>& options, int id) {
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// Prices 50 and 200 give "50-200". Two zeros give "0-0", which onQueryBack() takes as no price
// set.
std::string priceOf(int low, int high) { return std::to_string(low) + "-" + std::to_string(high); }

}  // namespace

DaBiaoQianView::DaBiaoQianView(int viewId) : ViewBase(viewId) {}

DaBiaoQianView::~DaBiaoQianView() = default;

// Null for a section out of range, which resetScrollConent() relies on when m_openSection is -1,
// and null for a section whose panel is not built yet.
tv::Layout* DaBiaoQianView::optionPanel(int section) const {
    return section >= 0 && section < kSections ? m_panels[static_cast<size_t>(section)] : nullptr;
}

tv::Widget* DaBiaoQianView::header(int section) const {
    return section >= 0 && section < 6 ? m_headers[static_cast<size_t>(section)] : nullptr;
}

// The season panel is itself a single row of labels, while the other panels hold rows as children.
// Entries can be null, so callers check each one.
std::vector<tv::Text*> DaBiaoQianView::optionLabels(int section) const {
    std::vector<tv::Text*> labels;
    tv::Layout* panel = optionPanel(section);
    if (!panel) return labels;
    if (section == kSeason) return TagOptionPanel::labelsOf(panel);
    for (tv::Node* row : panel->children()) {
        for (tv::Text* label : TagOptionPanel::labelsOf(dynamic_cast<tv::Widget*>(row)))
            labels.push_back(label);
    }
    return labels;
}

// --- entering and leaving

void DaBiaoQianView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // The garment is the one chosen when the screen opened, whatever is chosen later.
    m_apparelId = user()->m_curApparelId;
    bindClick(kBackButton, kTagBack, [this] { onBackKey(); });
    m_scrollView = find<tv::ScrollView>("ScrollView_main");
    // The view's value carries the path of the garment's picture; with an empty one the layout's
    // picture stays.
    if (!value().asString().empty())
        loadExitsImg(find<tv::ImageView>(m_scrollView, "Image_tupian"), value().asString());
    if (tv::Widget* finish =
            bindClick("ScrollView_main/Button_finish", kTagFinish, [this] { commit(); }))
        finish->setVisible(true);
    // Must be fetched before initSubMenu(), which removes this very panel from the scroll view as
    // a placeholder. It stays in use afterwards as the pattern for the option rows.
    m_rowTemplate = find(m_scrollView, "Panel_kuanshi_xuanxiang");
    // Colouring the template once gives the rows cloned from it the unchosen colour.
    for (tv::Text* label : TagOptionPanel::labelsOf(m_rowTemplate.get())) {
        if (label) label->setTextColor(kOptionColour);
    }
    initSubMenu();
    // Listening starts before the query is sent, so its answer finds a handler.
    listen(YiguiHandler::kSaveBiaoQianSuccess, [this] { onSaveBack(); });
    listen(YiguiHandler::kBiaoQianQuerySuccess,
           [this](const BiaoQianQueryRes& tags) { onQueryBack(tags); });
    bindPriceFields();
    NetHttp::getInstance()->queryYiFuBiao(user()->m_userId, m_apparelId, 0);
}

// The listeners capture this, so they are dropped before the base class leaves the screen.
void DaBiaoQianView::onExit() {
    stopListening();
    ViewBase::onExit();
}

// Finds the headers, fills in their titles and empty values, and wires the taps on titles and
// stars. The option panels come later, with the query's answer.
void DaBiaoQianView::initSubMenu() {
    for (size_t i = 0; i < m_headers.size(); ++i)
        m_headers[i] = find(m_scrollView, kHeaderNames[i]);
    for (int i = 0; i < kSections; ++i) setDefault(header(i), "", kTitles[i]);
    setDefault(header(kPriceHeader), kPriceUnit, kPriceTitle);
    for (int i = 0; i < kStars; ++i) {
        m_stars[static_cast<size_t>(i)] =
            find<tv::ImageView>(header(kLoveHeader), "Image_jiantou_" + std::to_string(i));
    }
    setLove(0);
    // Sets m_price to "0-0", so that onQueryBack() sees the price as unset and fills in the stored
    // one.
    setJiage(0, 0);
    for (const char* placeholder : kPlaceholders) {
        if (tv::Widget* panel = findOptional<tv::Widget>(m_scrollView, placeholder))
            panel->removeFromParent();
    }
    // Only the first four headers open a panel. The tag set here is the section number that
    // onTitleClick() reads back.
    for (int i = 0; i < kHeaderTags; ++i) {
        tv::Widget* title = header(i);
        if (!title) continue;
        title->setTag(i);
        onTap(title, [this, title] { onTitleClick(title); });
    }
    for (tv::ImageView* star : m_stars) {
        if (!star) continue;
        star->loadTexture(kStarUnlit);
        star->setTag(0);
        onTap(star, [this, star] { onStarClick(star); });
    }
    resetScrollConent();
}

void DaBiaoQianView::bindPriceFields() {
    tv::Widget* price = header(kPriceHeader);
    m_lowField = find<tv::TextField>(price, "Image_left/TextField_neirong");
    m_highField = find<tv::TextField>(price, "Image_rigth/TextField_neirong");
    for (tv::TextField* field : {m_lowField, m_highField}) {
        if (!field) continue;
        // The field does not take touches itself: a tap on the image around it opens the input
        // panel instead.
        field->setTouchEnabled(false);
        // Captures nothing, so the listener does not depend on this view being alive.
        field->addEventListener([](tv::TextField*, tv::TextFieldEventType type) {
            if (type == tv::TextFieldEventType::AttachWithIme)
                ApiDelegate::getInstance()->setIMEInputType(TxtInputView::kNumericKeyboard);
        });
    }
    onTap(find(price, "Image_left"), [this] { editPrice(m_lowField); });
    onTap(find(price, "Image_rigth"), [this] { editPrice(m_highField); });
}

// The cast gives null if the panel shown is not a TxtInputView, and then nothing is edited.
// Otherwise the panel writes to the given field and reports back through onPriceTyped().
void DaBiaoQianView::editPrice(tv::TextField* field) {
    auto* input =
        dynamic_cast<TxtInputView*>(ViewManger::getInstance()->showPanel(ViewId::TxtInputView));
    if (!input || !field) return;
    // A typed price is kept: later answers fill only a price nobody set.
    input->setComplete(
        field, TxtInputView::kInputNumber, kPriceTitle, true, kPriceDigits, "",
        [this](const std::string&) { onPriceTyped(); }, "");
}

// Reads both fields, though just one was typed, because m_price holds the pair. With 50 already
// low and 200 typed as high it becomes "50-200", which later answers leave alone.
void DaBiaoQianView::onPriceTyped() {
    const int low = m_lowField ? ResponseJson::leadingInt(m_lowField->getString()) : 0;
    const int high = m_highField ? ResponseJson::leadingInt(m_highField->getString()) : 0;
    m_price = priceOf(low, high);
}

// --- headers and option panels

void DaBiaoQianView::setDefault(tv::Widget* header, const std::string& value,
                                const std::string& title) {
    // An empty title leaves the title label as it is; the value is written even when empty, which
    // clears it.
    if (!header) return;
    if (!title.empty()) setText(header, kTitleLabel, title);
    setText(header, kValueLabel, value);
}

// Does not remove an earlier panel of the section, so callers must check for one or take it away
// first. The section's options must be in m_options before the call.
void DaBiaoQianView::rebuild(int section) {
    if (!m_rowTemplate || !m_scrollView) return;
    const auto index = static_cast<size_t>(section);
    // Cuts get a shortened caption in the panel, while choose() writes the full name into the
    // header.
    const auto caption = [section](const BiaoQianComValue& option) {
        return section == kCut ? getNewStr(option.attribute) : option.attribute;
    };
    // Seasons have no branch here, since createJijie() builds their panel and wires its labels
    // itself.
    const auto onLabel = [this, section](tv::Text* label) {
        if (section == kCategory) onLeibieShiClick(label);
        if (section == kCut) onKuanShiClick(label);
        if (section == kPattern) onYangShiClick(label);
    };
    m_panels[index] = TagOptionPanel::build(*m_rowTemplate, m_options[index], kPanelNames[index],
                                            kHeaderNames[index], caption, onLabel);
    if (!m_panels[index]) return;
    m_scrollView->addChild(m_panels[index]);
    // A panel rebuilt while its section is open, as the cuts can be, must show again at once.
    if (m_openSection == section) m_panels[index]->setVisible(true);
}

void DaBiaoQianView::createLeibie() {
    if (!m_panels[kCategory]) rebuild(kCategory);
}

// The cuts belong to the category: their panel is made anew for every answer.
void DaBiaoQianView::createKuanShi() {
    // The pointer is cleared as well, because rebuild() can return before storing a new one and
    // would leave it pointing at the removed panel.
    if (m_panels[kCut]) {
        m_panels[kCut]->removeFromParent();
        m_panels[kCut] = nullptr;
    }
    rebuild(kCut);
    // The new panel may have another height, and the scroll range includes the open panel's
    // height.
    resetScrollConent();
}

void DaBiaoQianView::createYangShi() {
    if (!m_panels[kPattern]) rebuild(kPattern);
}

// One row of at most five seasons, each label's action tag its season's id.
void DaBiaoQianView::createJijie() {
    if (m_panels[kSeason] || !m_rowTemplate || !m_scrollView || m_options[kSeason].empty()) return;
    auto* panel = dynamic_cast<tv::Layout*>(m_rowTemplate->clone());
    if (!panel) return;
    panel->setName(kPanelNames[kSeason]);
    // Falls back to BelowLeft when the template has no relative layout parameter to take the
    // alignment from.
    tv::RelativeLayoutParameter place(tv::RelativeAlign::BelowLeft);
    if (const auto* kept =
            dynamic_cast<const tv::RelativeLayoutParameter*>(m_rowTemplate->getLayoutParameter()))
        place.setAlign(kept->align());
    place.setRelativeName(kPanelNames[kSeason]);
    place.setRelativeToName(kHeaderNames[kSeason]);
    panel->setLayoutParameter(place);
    const std::vector<tv::Text*> labels = TagOptionPanel::labelsOf(panel);
    const auto& seasons = m_options[kSeason];
    for (size_t i = 0; i < labels.size(); ++i) {
        tv::Text* label = labels[i];
        if (!label) continue;
        // With four seasons and five labels the fifth label is hidden. A season beyond the last
        // label gets none, though setJijie() can still name it in the header.
        label->setVisible(i < seasons.size());
        if (i < seasons.size()) {
            label->setString(seasons[i].attribute);
            label->setTag(0);
            // The id goes into the action tag because the plain tag holds the picked state, which
            // onJijieShiClick() toggles.
            label->setActionTag(seasons[i].id);
        }
        onTap(label, [this, label] { onJijieShiClick(label); });
    }
    panel->setVisible(false);
    m_panels[kSeason] = panel;
    m_scrollView->addChild(panel);
}

void DaBiaoQianView::onTitleClick(tv::Widget* header) {
    if (header) showContent(header->tag());
}

// At most one panel is open. With section 1 open, a tap on 2 closes 1 and opens 2, and a second
// tap on 2 sets m_openSection to -1 and hides it. A tap on a section without a panel closes
// whatever was open.
void DaBiaoQianView::showContent(int section) {
    tv::Layout* tapped = optionPanel(section);
    m_openSection = tapped && m_openSection != section ? section : -1;
    for (tv::Layout* panel : m_panels) {
        if (panel) panel->setVisible(panel == tapped && m_openSection == section);
    }
    resetScrollConent();
}

// Builds a new parameter but carries over the relative name and margin. Without the name, the next
// header could not be placed below this one.
void DaBiaoQianView::placeHeader(tv::Widget* header, const std::string& below) {
    if (!header) return;
    const auto* current =
        dynamic_cast<const tv::RelativeLayoutParameter*>(header->getLayoutParameter());
    tv::RelativeLayoutParameter place(tv::RelativeAlign::BelowLeft);
    if (current) {
        place.setRelativeName(current->relativeName());
        place.setMargin(current->margin());
    }
    place.setRelativeToName(below);
    header->setLayoutParameter(place);
}

// Chains the headers from top to bottom, each below the one above or below that one's panel if
// open. With section 1 open, header 2 hangs from "layout_2" and the others from their neighbours'
// headers. Must run after each change of m_openSection or of the open panel.
void DaBiaoQianView::resetScrollConent() {
    placeHeader(header(0), kFirstHeaderBelow);
    for (int i = 1; i < kLoveHeader + 1; ++i) {
        const int above = i - 1;
        placeHeader(header(i), m_openSection == above ? kPanelNames[above] : kHeaderNames[above]);
    }
    // Outside the loop because love has no panel: the price always hangs from the love header.
    placeHeader(header(kPriceHeader), kHeaderNames[kLoveHeader]);
    if (!m_scrollView) return;
    tv::Layout* open = optionPanel(m_openSection);
    // An open panel 120 high makes the scrolled area 120 higher; with none open it is
    // kContentHeight.
    const float extra = open ? open->contentSize().height : 0;
    m_scrollView->setInnerContainerSize(
        tv::Size(m_scrollView->getInnerContainerSize().width, kContentHeight + extra));
}

// --- choosing

void DaBiaoQianView::choose(int section, int id, const std::vector<BiaoQianComValue>& options) {
    // Cleared first, so an id missing from the list, such as 0 for nothing chosen, leaves the
    // header blank. In that case m_selected keeps its old index, and a caller who wants it gone
    // must reset it.
    setText(header(section), kValueLabel, "");
    const int index = indexOf(options, id);
    if (index < 0) return;
    setText(header(section), kValueLabel, options[static_cast<size_t>(index)].attribute);
    m_selected[static_cast<size_t>(section)] = index;
}

void DaBiaoQianView::setLeiBie(int id) {
    // Kept even if the list lacks the id, so commit() sends a stored category back unchanged.
    m_type = id;
    choose(kCategory, id, m_options[kCategory]);
}

void DaBiaoQianView::setKuanshi(int id) {
    m_style = id;
    choose(kCut, id, m_options[kCut]);
}

void DaBiaoQianView::setYangshi(int id) {
    m_pattern = id;
    choose(kPattern, id, m_options[kPattern]);
}

// Takes season ids joined by commas and marks the matching labels, so the panel must exist first
// for the marks to appear. The header lists names in option order: with options 1 and 3, "3,1"
// shows the name of 1 first, while m_season stays "3,1".
void DaBiaoQianView::setJijie(const std::string& seasons) {
    m_season = seasons;
    std::vector<int> ids;
    for (const std::string& piece : splitStr(seasons, ",")) {
        if (!piece.empty()) ids.push_back(ResponseJson::leadingInt(piece));
    }
    const std::vector<tv::Text*> labels = optionLabels(kSeason);
    // Old picks are wiped first, so the tags end up matching exactly the ids given.
    for (tv::Text* label : labels) {
        if (label) label->setTag(0);
    }
    std::string shown;
    const auto& options = m_options[kSeason];
    for (size_t i = 0; i < options.size(); ++i) {
        if (std::find(ids.begin(), ids.end(), options[i].id) == ids.end()) continue;
        if (i < labels.size() && labels[i]) labels[i]->setTag(kPicked);
        if (!shown.empty()) shown += ",";
        shown += options[i].attribute;
    }
    setText(header(kSeason), kValueLabel, shown);
}

std::string DaBiaoQianView::getNewStr(const std::string& text) {
    return getUtf8(text, kCutCharacters);
}

// Compares label tags, not ids, with the chosen values. A selection of -1 matches no option index,
// so the whole section turns to the unchosen colour.
void DaBiaoQianView::refreshSection(int section, const std::vector<int>& chosen) {
    for (tv::Text* label : optionLabels(section)) {
        if (!label) continue;
        const bool picked = std::find(chosen.begin(), chosen.end(), label->tag()) != chosen.end();
        label->setTextColor(picked ? kChosenColour : kOptionColour);
    }
}

void DaBiaoQianView::refreshStyle1() { refreshSection(kCategory, {m_selected[kCategory]}); }
void DaBiaoQianView::refreshStyle2() { refreshSection(kCut, {m_selected[kCut]}); }
void DaBiaoQianView::refreshStyle3() { refreshSection(kPattern, {m_selected[kPattern]}); }
// Season tags are picked flags, so the flag value is looked for instead of an index.
void DaBiaoQianView::refreshStyle4() { refreshSection(kSeason, {kPicked}); }

void DaBiaoQianView::onLeibieShiClick(tv::Text* label) {
    const int index = label ? label->tag() : -1;
    const auto& options = m_options[kCategory];
    // A tap on the category already selected stops here; going on would clear the chosen cut and
    // send a needless query.
    if (index < 0 || index >= static_cast<int>(options.size()) || index == m_selected[kCategory])
        return;
    const int id = options[static_cast<size_t>(index)].id;
    setLeiBie(id);
    // choose() selects the first option with this id; setting the tapped index again keeps the
    // highlight on the tapped label if an id occurs twice.
    m_selected[kCategory] = index;
    refreshStyle1();
    setKuanshi(0);
    // The old cut belongs to the former category. setKuanshi(0) empties the id and the header but
    // finds no option 0 to select, so the old index is cleared by hand.
    m_selected[kCut] = -1;
    // The answer replaces the list of cuts for the new category, while the category just set is
    // kept because m_type is no longer 0.
    NetHttp::getInstance()->queryYiFuBiao(user()->m_userId, m_apparelId, id);
}

void DaBiaoQianView::onKuanShiClick(tv::Text* label) {
    const int index = label ? label->tag() : -1;
    const auto& options = m_options[kCut];
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    setKuanshi(options[static_cast<size_t>(index)].id);
    m_selected[kCut] = index;
    refreshStyle2();
}

// Patterns do not depend on the category, so no new query follows a choice.
void DaBiaoQianView::onYangShiClick(tv::Text* label) {
    const int index = label ? label->tag() : -1;
    const auto& options = m_options[kPattern];
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    setYangshi(options[static_cast<size_t>(index)].id);
    m_selected[kPattern] = index;
    refreshStyle3();
}

// Several seasons can be picked. The id string is rebuilt from all picked labels in panel order:
// with 2 picked, a tap on 4 gives "2,4", and a second tap on 2 leaves "4".
void DaBiaoQianView::onJijieShiClick(tv::Text* label) {
    if (!label) return;
    label->setTag(label->tag() == kPicked ? 0 : kPicked);
    std::string seasons;
    for (tv::Text* season : optionLabels(kSeason)) {
        if (!season || season->tag() != kPicked) continue;
        if (!seasons.empty()) seasons += ",";
        seasons += std::to_string(season->actionTag());
    }
    setJijie(seasons);
    refreshStyle4();
}

// A tap moves the level by one step, whichever star is hit. At level 2, a lit star gives 1 and an
// unlit one gives 3, even if it is the last.
void DaBiaoQianView::onStarClick(tv::Widget* star) {
    if (!star) return;
    setLove(star->tag() == kPicked ? std::max(0, m_love - 1) : m_love + 1);
}

void DaBiaoQianView::setLove(int level) {
    // Clamped here, so callers may pass one step too many or a stored value out of range.
    m_love = std::clamp(level, 0, kStars);
    for (int i = 0; i < kStars; ++i) {
        tv::ImageView* star = m_stars[static_cast<size_t>(i)];
        if (!star) continue;
        const bool lit = i < m_love;
        star->loadTexture(lit ? kStarLit : kStarUnlit);
        star->setTag(lit ? kPicked : 0);
    }
}

void DaBiaoQianView::setJiage(float low, float high) {
    // The conversion drops the fraction: 99.9 is shown and kept as 99.
    const int lowest = static_cast<int>(low);
    const int highest = static_cast<int>(high);
    if (m_lowField) m_lowField->setString(std::to_string(lowest));
    if (m_highField) m_highField->setString(std::to_string(highest));
    m_price = priceOf(lowest, highest);
}

bool DaBiaoQianView::isCut(int id) const { return indexOf(m_options[kCut], id) >= 0; }

// --- answers and saving

// Stored tags fill only what the user has not chosen.
void DaBiaoQianView::onQueryBack(const BiaoQianQueryRes& tags) {
    // A key missing from the answer gives an empty list, the same as a section without options.
    const auto optionsOf = [&tags](int key) {
        const auto found = tags.options.find(key);
        return found == tags.options.end() ? std::vector<BiaoQianComValue>() : found->second;
    };
    // Loaded once; if a list came empty, the next answer gets another chance to fill it.
    if (m_options[kCategory].empty()) {
        m_options[kCategory] = optionsOf(BiaoQianQueryRes::kCategories);
        createLeibie();
    }
    // Replaced with every answer, and before createKuanShi(), which builds its rows from this
    // list.
    m_options[kCut] = optionsOf(BiaoQianQueryRes::kCuts);
    createKuanShi();
    if (m_options[kPattern].empty()) {
        m_options[kPattern] = optionsOf(BiaoQianQueryRes::kPatterns);
        createYangShi();
    }
    if (m_options[kSeason].empty()) {
        m_options[kSeason] = optionsOf(BiaoQianQueryRes::kSeasons);
        createJijie();
    }
    // Runs after the lists and panels are in place, because the setters look up names there and
    // the refreshes recolour the labels. An id of 0 means not chosen yet.
    if (m_type == 0) {
        setLeiBie(tags.type);
        refreshStyle1();
    }
    // A stored cut of another category is not this garment's cut any more.
    if (m_style == 0 && isCut(tags.style)) {
        setKuanshi(tags.style);
        refreshStyle2();
    }
    if (m_pattern == 0) {
        setYangshi(tags.pattern);
        refreshStyle3();
    }
    if (m_season.empty()) {
        setJijie(tags.season);
        refreshStyle4();
    }
    // "0-0" is the value set on entering, so it counts as unset just like an empty string.
    if (m_price.empty() || m_price == "0-0") setJiage(tags.priceLow, tags.priceHigh);
    if (m_love == 0) setLove(tags.loveDegree);
}

void DaBiaoQianView::onSaveBack() { onBackKey(); }

void DaBiaoQianView::commit() {
    // Reads the fields afresh, so what is sent matches what they show at that moment.
    const int low = m_lowField ? ResponseJson::leadingInt(m_lowField->getString()) : 0;
    const int high = m_highField ? ResponseJson::leadingInt(m_highField->getString()) : 0;
    // A cut missing from the current list, for instance before any answer has arrived, is sent as
    // 0. The other ids go out as they are.
    const int style = isCut(m_style) ? m_style : 0;
    NetHttp::getInstance()->saveBiaoQian(user()->m_userId, m_apparelId, m_type, style, m_pattern,
                                         m_season, m_love, priceOf(low, high));
}

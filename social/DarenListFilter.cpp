/*
 * Builds a filter from two price fields and a set of style chips and hands it to DarenView.
 * Entering starts an empty filter and asks for the styles; the answer fills the chips the layout
 * offers. Chip taps change m_filter.styles at once, while the prices are parsed only when the user
 * finishes.
 */
#include "social/DarenListFilter.h"

#include <algorithm>
#include <cctype>

#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/TextFieldEx.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/CommonHandler.h"
#include "protocol/NetHttp.h"

namespace {

constexpr const char* kMinPriceField = "Image_jiage1/TextField_13";
constexpr const char* kMaxPriceField = "Image_jiage2/TextField_13";
constexpr const char* kChipPrefix = "Panel_fenggelei/Image_1_";
constexpr const char* kChipLabel = "Label_neirong";
constexpr tv::Color3B kChipTextSelected{255, 255, 255};
constexpr tv::Color3B kChipTextIdle{66, 66, 66};
// Beyond any price, and well inside what the request's whole numbers hold.
constexpr float kPriceLimit = 99999999;

std::unique_ptr<InputCtrl> priceInput(tv::TextField* field) {
    TextFieldEx* shown = replaceTextField(field, 0, 0, 0.5f);
    std::unique_ptr<InputCtrl> input =
        InputCtrl::create(shown, nullptr, nullptr, "UnActive.png", "Active.png", "Error.png");
    if (input) input->m_inputType = InputCtrl::kKeyboardNumeric;
    return input;
}

// A field missing from the layout counts as price 0.
float priceOf(const std::unique_ptr<InputCtrl>& input) {
    return input ? DarenListFilter::leadingPrice(input->getString()) : 0;
}

}  // namespace

DarenListFilter::DarenListFilter(int viewId) : ViewBase(viewId) {}

DarenListFilter::~DarenListFilter() = default;

// Reads the number at the start of the text and ignores what follows: " -12.5abc" skips the space,
// notes the sign, builds 1, then 12, adds 5 * 0.1 and returns -12.5. Text without a digit, such as
// "-" or "abc", gives 0.
float DarenListFilter::leadingPrice(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    double value = 0;
    bool digits = false;
    // The cast matters for bytes of multi-byte characters: a negative char passed to isdigit is
    // undefined behaviour.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        // Capped at each digit, so a very long input stays at the limit instead of growing without
        // bound.
        value = std::min(value * 10 + (text[at] - '0'), static_cast<double>(kPriceLimit));
        digits = true;
    }
    if (at < text.size() && text[at] == '.') {
        double scale = 0.1;
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
             ++at, scale /= 10) {
            value += (text[at] - '0') * scale;
            digits = true;
        }
    }
    if (!digits) return 0;
    // Capped once more, because the fraction can lift a value at the limit above it.
    const float price = static_cast<float>(std::min(value, static_cast<double>(kPriceLimit)));
    return negative ? -price : price;
}

// --- entering and leaving

void DarenListFilter::onEnter() {
    ViewBase::onEnter();
    addEvt();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    bindClick("Panel_daohang/Label_finish", kTagFinish, [this] { onFinish(); });
    bindPriceFields();
    m_filter = DarenFilter();
    NetHttp::getInstance()->queryStyleList();
}

void DarenListFilter::onExit() {
    delEvt();
    m_minPriceInput.reset();
    m_maxPriceInput.reset();
    // The chips hold pointers to layout widgets, so they are dropped before the base class leaves.
    m_chips.clear();
    m_chipCount = 0;
    ViewBase::onExit();
}

void DarenListFilter::bindPriceFields() {
    if (auto* field = find<tv::TextField>(kMinPriceField)) m_minPriceInput = priceInput(field);
    if (auto* field = find<tv::TextField>(kMaxPriceField)) m_maxPriceInput = priceInput(field);
}

void DarenListFilter::addEvt() {
    listen(CommonHandler::kStyleListBack,
           [this](const CommonHandler::StyleMap& styles) { onUpdataList(styles); });
}

void DarenListFilter::delEvt() { stopListening(); }

// --- style chips

// One chip per style in ascending id order, as far as the layout has chips.
void DarenListFilter::onUpdataList(const std::map<int, std::string>& styles) {
    m_chips.clear();
    m_chips.reserve(styles.size());
    for (const auto& [id, name] : styles) {
        // The number of chips placed so far is the next widget's suffix, so the first is
        // Panel_fenggelei/Image_1_0 and the run ends at the first gap in the layout.
        const std::string path = kChipPrefix + std::to_string(m_chips.size());
        auto* chip = findOptional<tv::ImageView>(rootWidget(), path);
        if (!chip) break;
        chip->setVisible(true);
        setText(chip, kChipLabel, name);
        m_chips.push_back({false, std::to_string(id), name, chip});
        // The tap keeps an index and not a reference, so onClickStyle can check it against the
        // present list.
        const size_t index = m_chips.size() - 1;
        onTap(chip, [this, index] { onClickStyle(index); });
    }
    m_chipCount = static_cast<int>(m_chips.size());
}

void DarenListFilter::onClickStyle(size_t index) {
    if (index >= m_chips.size()) return;
    StyleChip& chip = m_chips[index];
    chip.selected = !chip.selected;
    chip.chip->loadTexture(chip.selected ? kChipSelected : kChipIdle);
    if (auto* label = find<tv::Text>(chip.chip, kChipLabel))
        label->setTextColor(chip.selected ? kChipTextSelected : kChipTextIdle);
    // The id is the key, so a second tap on the same chip removes exactly what the first one
    // added.
    if (chip.selected)
        m_filter.styles[chip.id] = chip.name;
    else
        m_filter.styles.erase(chip.id);
}

// The list this screen came from makes way for one with the filter; going back from that list
// leads where the old list would have.
void DarenListFilter::onFinish() {
    m_filter.minPrice = priceOf(m_minPriceInput);
    m_filter.maxPrice = priceOf(m_maxPriceInput);
    ViewManger* views = ViewManger::getInstance();
    views->removeFromHistory(ViewId::DarenView);
    // The filter travels as an untyped pointer to the member, so the receiver has to read it as a
    // DarenFilter.
    views->showView(ViewId::DarenView, static_cast<void*>(&m_filter));
    views->removeFromHistory(ViewId::DarenListFilter);
}

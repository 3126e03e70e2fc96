/*
 * Wraps the amount field of a form and turns its text into a checked number. The digits are parsed
 * into a wide type first, and amount and isTooLarge compare that same result with the limit, so a
 * form can tell an excessive amount from text that is no number.
 */
#include "account/AmountField.h"

#include <algorithm>
#include <charconv>

#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/TextFieldEx.h"
#include "app/ViewBase.h"

AmountField::AmountField(const ViewBase& view) {
    TextFieldEx* field = replaceTextField(view.find<tv::TextField>(kField), 0, 0, 0.5f);
    m_input = InputCtrl::create(field, nullptr, nullptr, "UnActive.png", "Active.png", "Error.png");
    // With no input the object stays usable: text is empty and amount finds nothing.
    if (!m_input) return;
    m_input->m_textField->setString("");
    m_input->m_textField->setPlaceholder("");
    m_input->m_inputType = InputCtrl::kKeyboardNumeric;
    m_input->m_textField->setMaxLengthEnabled(true);
    m_input->m_textField->setMaxLength(kMaxLength);
}

AmountField::~AmountField() = default;

std::string AmountField::text() const { return m_input ? m_input->getString() : std::string(); }

std::optional<long long> AmountField::digitsValue(const std::string& text) {
    // Eighteen digits always fit in a long long.
    constexpr size_t kMaxDigits = 18;
    if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
    // from_chars alone would take a leading minus; this refuses "-5" as well as "12.5".
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> AmountField::amount() const {
    const auto value = digitsValue(text());
    // The limit is tested before the cast: 1000000 passes, while 9999999999 fits the ten
    // characters but not a 32-bit int and is stopped here.
    if (!value || *value > kMaxAmount) return std::nullopt;
    return static_cast<int>(*value);
}

bool AmountField::isTooLarge() const {
    const auto value = digitsValue(text());
    return value && *value > kMaxAmount;
}

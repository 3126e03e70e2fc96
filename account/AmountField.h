#pragma once

#include <memory>
#include <optional>
#include <string>

class InputCtrl;
class ViewBase;

// The whole-yuan amount of the recharge and withdrawal forms: the layout's field swapped for one
// with a cursor, the numeric keyboard, at most ten characters. An amount is read only when the
// text is digits alone and no more than kMaxAmount, so no typed text can overflow it.
class AmountField {
public:
    static constexpr const char* kField = "Panel_jin_e/TextField_jin_e";
    static constexpr int kMaxLength = 10;
    // The most one recharge or withdrawal moves.
    static constexpr int kMaxAmount = 1000000;
    static constexpr const char* kTooLargeText = "单笔金额不能超过1000000元";

    explicit AmountField(const ViewBase& view);
    ~AmountField();

    // Empty for an empty text, a text that is not digits alone, or one above kMaxAmount.
    std::optional<int> amount() const;
    // True when the text is a number above kMaxAmount.
    bool isTooLarge() const;
    std::string text() const;
    InputCtrl* input() const { return m_input.get(); }

    static std::optional<long long> digitsValue(const std::string& text);

private:
    std::unique_ptr<InputCtrl> m_input;
};

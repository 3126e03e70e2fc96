#include "account/NewPayPasswordRows.h"

#include "account/PayPasswordRule.h"

NewPayPasswordRows::NewPayPasswordRows(const ViewBase& view)
    : m_rows{PayPasswordBoxes::ofRow(view, "Panel_1/Panel_mima"),
             PayPasswordBoxes::ofRow(view, "Panel_1_0/Panel_mima")} {}

const char* NewPayPasswordRows::problem() const {
    const std::string first = m_rows[0]->text();
    const std::string second = m_rows[1]->text();
    if (first.empty() && second.empty()) return kEmptyText;
    if (first != second) return kMismatchText;
    // The rule of every pay password: one that is set here can pay.
    if (!PayPasswordRule::isValid(first)) return kRuleText;
    return nullptr;
}

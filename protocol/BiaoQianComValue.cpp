/*
 * Builds a tag option either empty or from given values, moving the texts in.
 */
#include "protocol/BiaoQianComValue.h"

#include <utility>

BiaoQianComValue::BiaoQianComValue() = default;

BiaoQianComValue::BiaoQianComValue(int id, std::string attribute, std::string type)
    : id(id), attribute(std::move(attribute)), type(std::move(type)) {}

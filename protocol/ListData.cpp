/*
 * Builds an option, either empty or from an id and text.
 */
#include "protocol/ListData.h"

#include <utility>

ListData::ListData() = default;

// Takes the text by value and moves it in, sparing a copy.
ListData::ListData(int id, std::string attribute) : id(id), attribute(std::move(attribute)) {}

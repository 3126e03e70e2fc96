/*
 * Creates all four option lists up front, so lookups find each key.
 */
#include "protocol/BiaoQianQueryRes.h"

BiaoQianQueryRes::BiaoQianQueryRes()
    : options{{kCategories, {}}, {kCuts, {}}, {kPatterns, {}}, {kSeasons, {}}} {}

/*
 * Turns numbers and long names into display text, measuring names in UTF-8 characters, not bytes.
 */
#include "social/TextFormats.h"

#include <cstdio>

#include "app/GlobalUtils.h"

std::string TextFormats::twoDecimals(double value) {
    char text[64];
    // A huge value is cut to 63 characters rather than overrunning the buffer.
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string TextFormats::shortened(const std::string& text, int characters,
                                   const std::string& ellipsis) {
    if (getUtf8Len(text) <= characters) return text;
    return getUtf8(text, characters) + ellipsis;
}

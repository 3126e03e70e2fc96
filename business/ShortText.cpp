/*
 * Cuts by characters rather than bytes; the dots come on top of `keep`, so 18 gives 21.
 */
#include "business/ShortText.h"

#include "app/GlobalUtils.h"

std::string ShortText::cut(const std::string& text, int keep) {
    if (getUtf8Len(text) <= keep) return text;
    return getUtf8(text, keep) + "...";
}

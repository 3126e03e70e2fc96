/*
 * Checks byte count and ASCII range, so "12345" and full-width digits both fail.
 */
#include "account/PayPasswordRule.h"

#include <algorithm>

bool PayPasswordRule::isValid(const std::string& password) {
    return password.size() == kLength && std::all_of(password.begin(), password.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
}

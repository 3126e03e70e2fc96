/*
 * Validates identity numbers by reducing both forms to one path. A 15-digit number is first
 * expanded to 18 characters, then checkIDCard18 tests digits, region, date and check character in
 * that order. getBirthday relies on the same validation before it cuts the date out. The methods
 * keep no state, and malformed input yields false, an empty string or 0.
 */
#include "app/CheckUtil.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr size_t kLength18 = 18;
constexpr size_t kLength15 = 15;
constexpr size_t kBodyLength = 17;
constexpr size_t kDateStart = 6;

// One weight for each of the first 17 digits, in order from the left.
constexpr std::array<int, kBodyLength> kWeights = {7, 9, 10, 5,  8, 4, 2, 1, 6,
                                                   3, 7, 9,  10, 5, 8, 4, 2};
// Indexed by the weighted sum modulo 11, so the order of these characters matters.
constexpr std::string_view kCheckCharacters = "10X98765432";
// Province-level codes: the first two characters of every number.
constexpr std::array<std::string_view, 35> kRegions = {
    "11", "12", "13", "14", "15", "21", "22", "23", "31", "32", "33", "34",
    "35", "36", "37", "41", "42", "43", "44", "45", "46", "50", "51", "52",
    "53", "54", "61", "62", "63", "64", "65", "71", "81", "82", "91"};
constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Beyond any calendar part; keeps the reading of a long run of digits from overflowing.
constexpr int kReadLimit = 100000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal digits of `text`, or -1 when it does not start with one.
int leadingNumber(const std::string& text) {
    if (text.empty() || !isDigit(text.front())) return -1;
    int value = 0;
    for (const char c : text) {
        if (!isDigit(c)) break;
        // Capping at each step keeps the next product at 1,000,009 or less, which fits an int.
        value = std::min(value * 10 + (c - '0'), kReadLimit);
    }
    return value;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

CheckUtil::~CheckUtil() = default;

bool CheckUtil::checkIDCard(const std::string& number) const {
    if (number.size() == kLength18) return checkIDCard18(number);
    if (number.size() == kLength15) return checkIDCard15(number);
    return false;
}

bool CheckUtil::checkIDCard18(const std::string& number) const {
    // Digits are checked first, so the date parts cut out below are purely numeric.
    if (number.size() != kLength18 || !hasDigits(number, kBodyLength)) return false;
    if (!isRegion(number)) return false;
    if (!checkDate(number.substr(kDateStart, 4), number.substr(kDateStart + 4, 2),
                   number.substr(kDateStart + 6, 2))) {
        return false;
    }
    return varifyCode(number);
}

bool CheckUtil::checkIDCard15(const std::string& number) const {
    // The check character is computed during conversion and therefore matches; the region and the
    // date decide the result.
    const std::string converted = per15To18(number);
    return !converted.empty() && checkIDCard18(converted);
}

std::string CheckUtil::per15To18(const std::string& number) const {
    if (number.size() != kLength15 || !hasDigits(number, kLength15)) return "";
    // The century goes in after the six region digits: a date part of 900101 becomes 19900101.
    // This makes 17 digits, the exact length checkCharacter needs.
    std::string converted = number.substr(0, 6) + "19" + number.substr(6);
    converted += checkCharacter(converted);
    return converted;
}

bool CheckUtil::varifyCode(const std::string& number) const {
    if (number.size() != kLength18) return false;
    const char expected = checkCharacter(number.substr(0, kBodyLength));
    // Exact: a lower-case x is not the check character X.
    return expected != 0 && number.back() == expected;
}

bool CheckUtil::checkDate(const std::string& year, const std::string& month,
                          const std::string& day) const {
    const int y = leadingNumber(year);
    const int m = leadingNumber(month);
    const int d = leadingNumber(day);
    if (y < 0 || m < 1 || m > 12 || d < 1) return false;
    // The month range was tested above, so the index stays within the table. February has 29 days
    // in 2000 but 28 in 1900, which is divisible by 100 and not by 400.
    const int days = m == 2 && isLeapYear(y) ? 29 : kMonthDays[m - 1];
    return d <= days;
}

std::string CheckUtil::getBirthday(const std::string& number) const {
    if (!checkIDCard(number)) return "";
    // The old form is expanded again so that the date sits at the same offsets for both lengths.
    const std::string full = number.size() == kLength15 ? per15To18(number) : number;
    return full.substr(kDateStart, 4) + "-" + full.substr(kDateStart + 4, 2) + "-" +
           full.substr(kDateStart + 6, 2);
}

char CheckUtil::checkCharacter(const std::string& first17) {
    // The result 0 is the null character, distinct from the digit '0', so callers can tell failure
    // from a real check character.
    if (first17.size() != kBodyLength || !hasDigits(first17, kBodyLength)) return 0;
    int sum = 0;
    for (size_t i = 0; i < kBodyLength; ++i) sum += (first17[i] - '0') * kWeights[i];
    // A sum of 167 leaves remainder 2, and index 2 holds X.
    return kCheckCharacters[sum % 11];
}

bool CheckUtil::isRegion(const std::string& number) {
    const std::string_view code = std::string_view(number).substr(0, 2);
    return std::find(kRegions.begin(), kRegions.end(), code) != kRegions.end();
}

bool CheckUtil::hasDigits(const std::string& text, size_t count) {
    // The size test must come first: it keeps begin() + count inside the text. Characters after
    // the first count are not examined.
    return text.size() >= count && std::all_of(text.begin(), text.begin() + count, isDigit);
}

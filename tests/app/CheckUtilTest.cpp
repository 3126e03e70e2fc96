#include <gtest/gtest.h>

#include <string>

#include "app/CheckUtil.h"

namespace {

// The check character of the 18-character form, worked out here from the standard's weights and
// sequence, so the numbers below are made for the test and belong to nobody.
constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr const char* kSequence = "10X98765432";

// The weighted sum taken as the character code minus that of "0", digit or not.
int weightedSum(const std::string& body) {
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += (body[i] - '0') * kWeights[i];
    return sum;
}

char checkOf(const std::string& body) { return kSequence[weightedSum(body) % 11]; }

// region (6) + birth date (8) + sequence (3) + check character.
std::string number18(const std::string& region, const std::string& date,
                     const std::string& sequence = "123") {
    const std::string body = region + date + sequence;
    return body + checkOf(body);
}

// A number of the given date whose check character is X.
std::string numberEndingInX(const std::string& date) {
    for (int sequence = 0; sequence < 1000; ++sequence) {
        std::string digits = std::to_string(1000 + sequence).substr(1);
        std::string number = number18("330102", date, digits);
        if (number.back() == 'X') return number;
    }
    return "";
}

CheckUtil check;

TEST(CheckUtilTest, EighteenCharacterNumbers) {
    const std::string valid = number18("330102", "19850615");
    const std::string withX = numberEndingInX("19850615");
    ASSERT_EQ(withX.size(), 18u);
    std::string lowerX = withX;
    lowerX.back() = 'x';
    std::string wrongCheck = valid;
    wrongCheck.back() = valid.back() == '0' ? '1' : '0';

    const struct {
        std::string number;
        bool valid;
    } cases[] = {
        {valid, true},
        {withX, true},
        {lowerX, false},
        {wrongCheck, false},
        {valid.substr(0, 17), false},
        {valid + "0", false},
        {"", false},
        {number18("100102", "19850615"), false},  // no such region
        {number18("990102", "19850615"), false},
        {number18("910102", "19850615"), true},
        {number18("820102", "19850615"), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(check.checkIDCard(c.number), c.valid) << c.number;
        EXPECT_EQ(check.checkIDCard18(c.number), c.valid) << c.number;
    }
}

TEST(CheckUtilTest, BirthDatesMustExist) {
    const struct {
        const char* date;
        bool valid;
    } cases[] = {
        {"20000229", true},  {"20040229", true},  {"19000229", false}, {"21000229", false},
        {"20010229", false}, {"20010228", true},  {"19990431", false}, {"19990430", true},
        {"19991231", true},  {"19991232", false}, {"19990100", false}, {"19991301", false},
        {"19990001", false}, {"20240229", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(check.checkIDCard(number18("330102", c.date)), c.valid) << c.date;
    }
}

TEST(CheckUtilTest, CheckDateReadsLeadingDigits) {
    EXPECT_TRUE(check.checkDate("2000", "02", "29"));
    EXPECT_TRUE(check.checkDate("2000", "2", "29"));
    EXPECT_FALSE(check.checkDate("1900", "2", "29"));
    EXPECT_FALSE(check.checkDate("", "01", "01"));
    EXPECT_FALSE(check.checkDate("2000", "ab", "01"));
    EXPECT_FALSE(check.checkDate("2000", "01", "-1"));
    EXPECT_FALSE(check.checkDate("2000", "99999999999999999999", "01"));
}

// Characters other than digits in the first 17 places are refused, also where the weighted sum
// of their codes would pick a character of the sequence or fall below zero.
TEST(CheckUtilTest, NonDigitsInTheBodyAreRefused) {
    const std::string bodies[] = {
        "3301021985061512A",  // letter in place 17: the sum still selects a character
        "330102198506151:3",  // just above "9"
        "33010219850615/23",  // just below "0"
        "3301 219850615123",  // a space in the region's district part
        "33!!!!!!!!!!!!!!!",  // the sum falls below zero
    };
    for (const std::string& body : bodies) {
        const int sum = weightedSum(body);
        const std::string number = body + (sum >= 0 ? kSequence[sum % 11] : '0');
        EXPECT_FALSE(check.checkIDCard(number)) << number;
        EXPECT_FALSE(check.varifyCode(number)) << number;
    }
    EXPECT_EQ(CheckUtil::checkCharacter("330102198506151!3"), 0);
}

TEST(CheckUtilTest, FifteenDigitNumbersAreReadInThe1900s) {
    const std::string old = "330102850615123";
    const std::string converted = check.per15To18(old);
    EXPECT_EQ(converted, number18("330102", "19850615"));
    EXPECT_TRUE(check.checkIDCard(old));
    EXPECT_TRUE(check.checkIDCard15(old));
    EXPECT_EQ(check.getBirthday(old), "1985-06-15");

    // 1900 was no leap year; in 2000 this number would have been valid.
    EXPECT_FALSE(check.checkIDCard("330102000229123"));
    EXPECT_TRUE(check.checkIDCard("330102960229123"));
    EXPECT_FALSE(check.checkIDCard("100102850615123"));
    EXPECT_FALSE(check.checkIDCard("33010285061512X"));
    EXPECT_FALSE(check.checkIDCard("3301028506/5123"));
    EXPECT_EQ(check.per15To18("3301028506/5123"), "");
    EXPECT_EQ(check.per15To18(converted), "");
    EXPECT_EQ(check.per15To18("33010285061512"), "");
}

TEST(CheckUtilTest, BirthdayOfValidNumbersOnly) {
    EXPECT_EQ(check.getBirthday(number18("440305", "20000229")), "2000-02-29");
    EXPECT_EQ(check.getBirthday(numberEndingInX("19721103")), "1972-11-03");
    EXPECT_EQ(check.getBirthday(number18("440305", "19000229")), "");
    EXPECT_EQ(check.getBirthday("44030520000229"), "");
    EXPECT_EQ(check.getBirthday(""), "");
}

TEST(CheckUtilTest, LengthsCountBytes) {
    // Six three-byte characters make 18 bytes but no number.
    EXPECT_FALSE(check.checkIDCard("一二三四五六"));
    EXPECT_FALSE(check.checkIDCard("一二三四五"));
    EXPECT_FALSE(check.varifyCode("12345"));
    EXPECT_FALSE(check.checkIDCard18(number18("330102", "19850615") + "1"));
}

}  // namespace

/*
 * Splits raw fuzz bytes into a header line and a body. read looks at the bytes through views,
 * takes three words off the header in turn and keeps what remains as the tag. No input is
 * rejected: missing parts become zero, false or empty.
 */
#include "fuzz/ParserInput.h"

#include <charconv>
#include <string_view>

namespace tvfuzz {
namespace {

// The next space-separated word of `line`, which loses it and the space.
std::string_view takeWord(std::string_view& line) {
    // Without a space, find gives npos and substr takes the whole line. Two spaces in a row yield
    // an empty word.
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    return word;
}

int number(std::string_view word) {
    int value = 0;
    // from_chars needs no terminator and leaves value alone on failure: "12x" gives 12, while "x"
    // or a number too large for int gives 0.
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

}  // namespace

ParserInput ParserInput::read(const uint8_t* data, size_t size) {
    ParserInput input;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t newline = text.find('\n');
    std::string_view header = text.substr(0, newline);
    if (newline != std::string_view::npos) {
        const std::string_view body = text.substr(newline + 1);
        input.body.assign(body.begin(), body.end());
    }
    input.mainCMD = number(takeWord(header));
    input.subCMD = number(takeWord(header));
    const std::string_view flags = takeWord(header);
    input.mingrenEdition = flags.find('m') != std::string_view::npos;
    input.debug = flags.find('d') != std::string_view::npos;
    // Taken last, so the tag may contain spaces: "7 2 md a b" gives 7, 2, both flags and the tag
    // "a b".
    input.tag = std::string(header);
    return input;
}

}  // namespace tvfuzz

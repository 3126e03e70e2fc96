#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tvfuzz {

// One parser_fuzz input: a header line "<command> <sub-command> <flags> <tag>" and the answer
// body after the first newline. Fields may be missing or malformed (numbers read as 0); flags
// are letters: 'm' the celebrity edition, 'd' server texts shown. Readable, so the seeds are the
// fixture answers behind one line and a crash file shows what it sent.
struct ParserInput {
    int mainCMD = 0;
    int subCMD = 0;
    bool mingrenEdition = false;
    bool debug = false;
    std::string tag;
    std::vector<char> body;

    static ParserInput read(const uint8_t* data, size_t size);
};

}  // namespace tvfuzz

/*
 * Checks the SHA-256 hex helper against known digests, handing over each input whole and comparing
 * with lowercase hex text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Sha256.h"

namespace {

TEST(Sha256Test, KnownDigests) {
    struct Row {
        // Holds its own length, so the last row's leading zero byte counts as input instead of
        // ending the string.
        std::string input;
        const char* digest;
    };
    // The million-byte row fills exactly 15625 blocks of 64 bytes, so its padding takes a block of
    // its own.
    const std::vector<Row> rows = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the padding needs a second block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string("\0\xff", 2),
         "06eb7d6a69ee19e5fbdf749018d3d2abfa04bcbd1365db312eb86dc7169389b8"},
    };
    for (const Row& row : rows) {
        // A failure shows at most 20 bytes of the input, which keeps the million-byte row
        // readable; the empty row is valid here too.
        EXPECT_EQ(tv::Sha256::hex(row.input), row.digest) << row.input.substr(0, 20);
    }
}

}  // namespace

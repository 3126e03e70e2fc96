/*
 * Checks MD5 against fixed digests, reached through update, the string, pointer and stream
 * constructors, and input fed in pieces. The remaining tests pin the object's life cycle, in which
 * taking the digest closes it to further input until reset, and the hex formatting that the other
 * comparisons depend on.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "protocol/MD5.h"

namespace {

// The input is a std::string so that it can hold zero bytes, and hex is lower case because
// toString is compared with it exactly.
struct DigestRow {
    std::string input;
    const char* hex;
};

// The test suite of RFC 1321, then lengths around the 56- and 64-byte padding boundaries and
// non-ASCII bytes.
const std::vector<DigestRow>& digestRows() {
    // Static, so the million-byte input is built once and then shared by later calls.
    static const std::vector<DigestRow> rows = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {std::string(128, 'a'), "e510683b3f5ffe4093d021808bc6ff70"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
        {"\xe5\xaf\x86\xe7\xa0\x81"
         "abc",
         "f47bf2fb76cf064228af8ae8b5568eae"},
        {std::string("\x00\xff\x80", 3), "4fd64cb80c3f86e1e9d0f559af8b370f"},
    };
    return rows;
}

// Keeps failure messages readable: 40 characters or fewer are quoted in full, while the
// million-byte row prints as "1000000 bytes".
std::string label(const std::string& input) {
    return input.size() > 40 ? std::to_string(input.size()) + " bytes" : "'" + input + "'";
}

TEST(MD5Digest, KnownVectorsThroughEveryEntryPoint) {
    for (const auto& row : digestRows()) {
        // Each route gets its own MD5 object, as one whose digest has been taken would ignore
        // further input.
        MD5 fed;
        fed.update(row.input);
        EXPECT_EQ(fed.toString(), row.hex) << label(row.input);
        EXPECT_EQ(MD5(row.input).toString(), row.hex) << label(row.input);
        // The length is passed explicitly because the last row begins with a zero byte, where a
        // length found by scanning for a terminator would be 0.
        EXPECT_EQ(MD5(row.input.data(), static_cast<unsigned>(row.input.size())).toString(),
                  row.hex)
            << label(row.input);
        std::istringstream stream(row.input);
        EXPECT_EQ(MD5(stream).toString(), row.hex) << label(row.input);
    }
}

// The text is 134 bytes, so it spans two full 64-byte blocks and a remainder. The chunk sizes make
// pieces end just before, on and just after the 56-byte padding and 64-byte block boundaries,
// which exercises the carry-over of partly filled blocks between calls.
TEST(MD5Digest, PiecewiseFeedingMatchesOneShot) {
    const std::string text = std::string(130, 'x') + "tail";
    const std::string expected = MD5(text).toString();
    for (size_t chunk : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 129u}) {
        MD5 md5;
        for (size_t offset = 0; offset < text.size(); offset += chunk) {
            // substr shortens the last piece to what is left: chunks of 65 give 65, 65 and 4
            // bytes.
            const std::string piece = text.substr(offset, chunk);
            md5.update(reinterpret_cast<const unsigned char*>(piece.data()),
                       static_cast<unsigned>(piece.size()));
        }
        EXPECT_EQ(md5.toString(), expected) << "chunk " << chunk;
    }
}

TEST(MD5Digest, DigestIsFinalUntilReset) {
    MD5 md5("abc");
    // Taking the digest finishes the computation, so the update that follows must change nothing.
    // The copy is kept to compare with the later result.
    const MD5::Digest first = md5.digest();
    md5.update("more");
    EXPECT_EQ(md5.digest(), first);
    EXPECT_EQ(md5.toString(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5::bytesToHexString(first.data(), 16), md5.toString());

    md5.reset();
    md5.update("a");
    EXPECT_EQ(md5.toString(), "0cc175b9c0f1b6a831c399e269772661");
    // Resetting without new input gives the digest of the empty string, which shows that nothing
    // of "a" is left behind.
    md5.reset();
    EXPECT_EQ(md5.toString(), "d41d8cd98f00b204e9800998ecf8427e");
}

// 0x0f must become "0f", keeping its leading zero, and 0xf0 must become "f0", not "0f". A length
// of zero gives an empty string.
TEST(MD5Digest, HexTextIsLowerCaseHighNibbleFirst) {
    const unsigned char bytes[] = {0x00, 0x0f, 0xf0, 0xab, 0xff};
    EXPECT_EQ(MD5::bytesToHexString(bytes, 5), "000ff0abff");
    EXPECT_EQ(MD5::bytesToHexString(bytes, 0), "");
}

TEST(MD5Digest, NullDataIsIgnored) {
    MD5 md5;
    // The length of 10 must be disregarded together with the null pointer, leaving the digest of
    // empty input. The cast settles which overload is called.
    md5.update(static_cast<const void*>(nullptr), 10);
    EXPECT_EQ(md5.toString(), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace

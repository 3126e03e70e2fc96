/*
 * Computes a digest over input that may arrive in pieces of any size. The update() overloads all
 * end in the byte version, which passes full 64-byte blocks to transform() and keeps the remainder
 * in m_buffer. The first digest() or toString() call runs finish(), which pads through the same
 * update() path and locks the object until reset().
 */
#include "protocol/MD5.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::array<uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Left-rotation amounts, four per round.
constexpr std::array<unsigned, 16> kShifts = {7, 12, 17, 22, 5, 9,  14, 20,
                                              4, 11, 16, 23, 6, 10, 15, 21};

constexpr std::array<uint32_t, 4> kInitialState = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

// Needs n from 1 to 31, since a shift by 32 is undefined; kShifts holds 4 to 23. Example:
// 0x80000001 rotated by 4 gives 0x00000018.
uint32_t rotateLeft(uint32_t x, unsigned n) { return (x << n) | (x >> (32 - n)); }

// Works on any host byte order and alignment: bytes 01 02 03 04 give 0x04030201.
uint32_t loadLittleEndian(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

void storeLittleEndian(uint32_t value, unsigned char* p) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

MD5::MD5() { reset(); }

MD5::MD5(const std::string& text) : MD5() { update(text); }

// Null data is ignored, which leaves the digest of an empty input.
MD5::MD5(const void* data, unsigned length) : MD5() { update(data, length); }

MD5::MD5(std::istream& in) : MD5() { update(in); }

void MD5::reset() {
    m_state = kInitialState;
    m_buffer.fill(0);
    m_byteCount = 0;
    m_digest.fill(0);
    m_finished = false;
}

void MD5::update(const unsigned char* data, unsigned length) {
    if (m_finished || data == nullptr) return;
    // Bytes already waiting in m_buffer, so it must be read before the count grows. With 60
    // waiting and 10 new, 4 complete the block, transform() runs, and the last 6 start the buffer
    // again.
    size_t used = static_cast<size_t>(m_byteCount % 64);
    m_byteCount += length;
    size_t offset = 0;
    if (used > 0) {
        const size_t take = std::min<size_t>(64 - used, length);
        std::memcpy(m_buffer.data() + used, data, take);
        offset = take;
        if (used + take < 64) return;
        transform(m_buffer.data());
    }
    for (; offset + 64 <= length; offset += 64) transform(data + offset);
    std::memcpy(m_buffer.data(), data + offset, length - offset);
}

void MD5::update(const void* data, unsigned length) {
    update(static_cast<const unsigned char*>(data), length);
}

void MD5::update(const std::string& text) {
    // Fed in slices so texts beyond the range of `unsigned` hash whole.
    constexpr size_t kSlice = 1u << 30;
    for (size_t offset = 0; offset < text.size(); offset += kSlice) {
        const size_t length = std::min(kSlice, text.size() - offset);
        update(text.data() + offset, static_cast<unsigned>(length));
    }
}

void MD5::update(std::istream& in) {
    std::array<char, 4096> block;
    // The last, short read fails but still delivers bytes, hence the gcount() test: 5000 bytes
    // arrive as 4096, then 904, then 0, which ends the loop.
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
        update(block.data(), static_cast<unsigned>(in.gcount()));
    }
}

// The reference points into this object, and reset() zeroes what it shows.
const MD5::Digest& MD5::digest() {
    if (!m_finished) finish();
    return m_digest;
}

std::string MD5::toString() {
    const Digest& bytes = digest();
    return bytesToHexString(bytes.data(), static_cast<unsigned>(bytes.size()));
}

std::string MD5::bytesToHexString(const unsigned char* bytes, unsigned length) {
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(size_t(length) * 2);
    for (unsigned i = 0; i < length; ++i) {
        // High half first, so 0x0a becomes "0a" and each byte gives two characters.
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0f];
    }
    return text;
}

void MD5::finish() {
    // Taken before padding, because update() counts the padding bytes too.
    const uint64_t bitCount = m_byteCount * 8;
    unsigned char lengthBytes[8];
    for (int i = 0; i < 8; ++i) lengthBytes[i] = static_cast<unsigned char>(bitCount >> (8 * i));

    // Pad with 0x80 and zeros up to 56 bytes modulo 64, then append the bit length.
    static const unsigned char kPadding[64] = {0x80};
    const unsigned used = static_cast<unsigned>(m_byteCount % 64);
    // Leaves exactly 8 bytes for the length: 3 used bytes get 53 of padding, while 60 get 60 and
    // spill into a second block. The result is 1 to 64, within kPadding.
    const unsigned padLength = used < 56 ? 56 - used : 120 - used;
    update(kPadding, padLength);
    update(lengthBytes, 8);

    for (size_t i = 0; i < m_state.size(); ++i)
        storeLittleEndian(m_state[i], m_digest.data() + 4 * i);
    // Set last, since update() ignores input once this is true.
    m_finished = true;
}

void MD5::transform(const unsigned char block[64]) {
    uint32_t words[16];
    for (int i = 0; i < 16; ++i) words[i] = loadLittleEndian(block + 4 * i);

    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (unsigned i = 0; i < 64; ++i) {
        const unsigned round = i / 16;
        uint32_t f = 0;
        unsigned g = 0;
        switch (round) {
            case 0:
                f = (b & c) | (~b & d);
                g = i;
                break;
            case 1:
                f = (d & b) | (~d & c);
                // Each round reads the words in its own order; step 17 takes word (5 * 17 + 1) %
                // 16 = 6.
                g = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
                break;
        }
        // Uses the old a, so it must come before the registers move along; the additions wrap at
        // 32 bits by design. Step 17 then rotates by kShifts[5], which is 9.
        const uint32_t sum = a + f + kSines[i] + words[g];
        a = d;
        d = c;
        c = b;
        b = b + rotateLeft(sum, kShifts[round * 4 + i % 4]);
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

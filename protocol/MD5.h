#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>

// MD5 message digest (RFC 1321) with a running state: feed bytes, then read the digest.
class MD5 {
public:
    using Digest = std::array<unsigned char, 16>;

    MD5();
    explicit MD5(const std::string& text);
    MD5(const void* data, unsigned length);
    explicit MD5(std::istream& in);

    void update(const unsigned char* data, unsigned length);
    void update(const void* data, unsigned length);
    void update(const std::string& text);
    // Reads the stream to its end.
    void update(std::istream& in);

    void reset();

    // Finishes the computation on the first call; bytes fed afterwards are ignored until reset().
    const Digest& digest();
    // The digest as 32 lower-case hexadecimal characters.
    std::string toString();

    static std::string bytesToHexString(const unsigned char* bytes, unsigned length);

private:
    void transform(const unsigned char block[64]);
    void finish();

    std::array<uint32_t, 4> m_state{};
    std::array<unsigned char, 64> m_buffer{};
    uint64_t m_byteCount = 0;
    Digest m_digest{};
    bool m_finished = false;
};

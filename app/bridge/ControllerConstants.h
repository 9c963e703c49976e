#pragma once

// Values of the bridge enclosures' controller firmware that this program and its
// emulators share: mailbox signatures, CRC and scrambler, handshake sector and the
// flash loaders of the bridge chips.
//
// The CRC start value, the scrambler network, the handshake constants and the
// loader images are this project's own, not the controller vendor's: builds made
// from this tree cannot talk to a real controller or bridge; they talk to the
// emulators under tests/sim/bridge.

#include <cstdint>
#include <cstring>
#include <vector>

namespace BridgeFirmware {

// --- mailbox sector -----------------------------------------------------------
constexpr int kSectorSize = 512;
constexpr std::uint32_t kSignatureJMB393 = 0x197B0393;
constexpr std::uint32_t kSignatureJMS500 = 0x197B0500;
constexpr std::uint32_t kSignatureJMB322 = 0x197B0322;
/// In probe order.
constexpr std::uint32_t kSignatures[3] = { kSignatureJMB393, kSignatureJMS500, kSignatureJMB322 };
constexpr std::uint32_t kCrcPolynomial = 0x04C11DB7;

/// Starts every CRC and seeds the scrambler.
constexpr std::uint32_t kCrcStartValue = 0x5A17C3E9;

/// Scrambler: output bit k of a word is input bit k XOR state bit kScramblePermutation(k).
/// 11 is odd, so k -> 11k + 5 (mod 32) uses every state bit once.
constexpr int scramblePermutation(int k)
{
    return (k * 11 + 5) & 31;
}

/// The state advance after each word: xorshift(13, 17, 5), a fixed invertible linear map over bits.
constexpr std::uint32_t advanceScrambler(std::uint32_t s)
{
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// --- handshake sector ---------------------------------------------------------
constexpr std::uint32_t kHandshakeMagic = 0x4B5A4D48; // "HMZK" little-endian
/// Value of handshake types 0 (and any other), 1, 2 and 3.
constexpr std::uint32_t kHandshakeValues[4] = { 0x3C5A0000, 0x3C5A1111, 0x3C5A2222, 0x3C5A3333 };
constexpr int kHandshakeFillSize = 488;
/// Byte @p i of the 488-byte fill pattern.
constexpr std::uint8_t handshakeFill(int i)
{
    return std::uint8_t((i * 29 + 0x5B) ^ (i >> 3));
}
/// The order in which the four handshake types are written before the first command.
constexpr int kHandshakeOrder[4] = { 2, 3, 0, 1 };

inline std::uint32_t handshakeValue(int type)
{
    return (type >= 1 && type <= 3) ? kHandshakeValues[type] : kHandshakeValues[0];
}

// --- bridge-chip flash loaders --------------------------------------------------
enum class Loader { JMS579, JMS576Rev1, JMS576Rev2, JMS580, JMS583 };
constexpr int kLoaderSmallSize = 50176;
constexpr int kLoaderLargeSize = 65536;

inline int loaderSize(Loader loader)
{
    return (loader == Loader::JMS580 || loader == Loader::JMS583) ? kLoaderLargeSize : kLoaderSmallSize;
}

/// The family marker that opens each loader image.
inline const char *loaderMarker(Loader loader)
{
    switch (loader) {
    case Loader::JMS579:
        return "ZLDR-579";
    case Loader::JMS576Rev1:
        return "ZLDR-576A";
    case Loader::JMS576Rev2:
        return "ZLDR-576B";
    case Loader::JMS580:
        return "ZLDR-580";
    case Loader::JMS583:
        return "ZLDR-583";
    }
    return "ZLDR";
}

/// A loader image: its family marker, then generated filler.
inline std::vector<std::uint8_t> loaderImage(Loader loader)
{
    std::vector<std::uint8_t> image(std::size_t(loaderSize(loader)));
    const char *marker = loaderMarker(loader);
    const std::size_t markerSize = std::strlen(marker);
    std::memcpy(image.data(), marker, markerSize);
    std::uint32_t state = kCrcStartValue ^ std::uint32_t(markerSize * 0x01000193u) ^ std::uint32_t(loader);
    for (std::size_t i = markerSize; i < image.size(); ++i) {
        state = advanceScrambler(state);
        image[i] = std::uint8_t(state);
    }
    return image;
}

} // namespace BridgeFirmware

#pragma once

#include <cstdint>
#include <string_view>

// The fixed values of the device protocol that the application and the device share. The emulator
// of the tests reads them from here too, so both sides of the wire can never disagree.

// USB identity of the maker's endpoints: the receiver (a neck speaker on USB) and three generations
// of transmitters on four consecutive product ids.
inline constexpr std::uint16_t kTavrionVendorId = 0x2F6A;
inline constexpr std::uint16_t kProductIdReceiver = 0x5A40;      // P0
inline constexpr std::uint16_t kProductIdFirstModel = 0x5A41;    // P1
inline constexpr std::uint16_t kProductIdTransmitter2 = 0x5A42;  // P2
inline constexpr std::uint16_t kProductIdTransmitter3 = 0x5A43;  // P3

// Output report id of every request.
inline constexpr std::uint8_t kOutputReportId = 0x81;
// Third byte of every request frame.
inline constexpr std::uint8_t kFrameMarker = 0x02;
// Size of every input report.
inline constexpr int kInputReportSize = 64;
// Size of every output report, its report id included: a longer frame cannot reach the device whole.
inline constexpr int kOutputReportSize = 64;

// Added to the last seed byte of an authentication reply before the four bytes form the key counter.
inline constexpr std::uint32_t kHandshakeConstant = 0x5D;
// Mixed into the digest of the key counter; the device computes the same digest to accept a frame.
inline constexpr std::string_view kKeyDigestPrefix = "TAVRION-KEY";
// Key 0 is the authentication request's alone: a counter whose digest begins with two zero bytes is
// keyed with this instead (about one counter in 65,536), on both sides of the wire.
inline constexpr std::uint16_t kKeyInPlaceOfZero = 0x0001;

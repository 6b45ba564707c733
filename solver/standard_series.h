// The standard resistor series of IEC 60063, as the decade tables every search over them reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// E24 in tenths: eight of its values (2.7 3.0 3.3 3.6 3.9 4.3 4.7 8.2) are not what the rounded
// formula gives, so the series is a table. E12 and E6 are every second and fourth value of it.
inline constexpr std::array<std::uint32_t, 24> kE24 = {
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// E96 in hundredths; E48 is every second value of it.
inline constexpr std::array<std::uint32_t, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// Where in a table of whole numbers each whole number of its decade falls: the index of the
// last value at or below it. From a value's leading digits, its lower neighbour is found at once.
template <std::size_t N>
constexpr auto SeriesIndexOf(const std::array<std::uint32_t, N>& values) {
    constexpr std::uint32_t kFirst = N == 24 ? 10 : 100;
    std::array<std::uint8_t, kFirst * 9> index{};
    std::size_t i = 0;
    for (std::uint32_t whole = kFirst; whole < kFirst * 10; ++whole) {
        while (i + 1 < N && values[i + 1] <= whole) {
            ++i;
        }
        index[whole - kFirst] = static_cast<std::uint8_t>(i);
    }
    return index;
}

inline constexpr auto kE24Index = SeriesIndexOf(kE24);
inline constexpr auto kE96Index = SeriesIndexOf(kE96);

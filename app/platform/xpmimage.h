// Reads an XPM image, as our icons are kept in the source, into pixels. For the back ends whose
// window system has no reader of its own. No toolkit types.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct XpmImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // row by row from the top, alpha in the high byte
};

// Reads the header, colours and rows: "#RRGGBB" colours and "None" for transparent, one or two
// characters per pixel. Returns nothing for an image it cannot read whole; it never reads past
// a row's end.
std::optional<XpmImage> DecodeXpm(const char* const* xpm);

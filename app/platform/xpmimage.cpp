// Reading XPM images: the header, the colour table, then the rows.
#include "xpmimage.h"

#include <charconv>
#include <cstring>
#include <map>
#include <string_view>

namespace {

// Reads one number from the front of the text and moves the view past it, so that calls in a row
// take the header's numbers in turn. Only spaces are skipped.
bool ReadInt(std::string_view& text, int& out) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars takes a minus sign, so negatives are turned away here; a number too big for an
    // int comes back as an error.
    if (error != std::errc() || out < 0) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// "#RRGGBB", opaque, or "None", transparent.
std::optional<std::uint32_t> ReadColour(std::string_view spec) {
    if (spec == "None" || spec == "none") {
        return 0u;
    }
    if (spec.size() != 7 || spec[0] != '#') {
        return std::nullopt;
    }
    std::uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(spec.data() + 1, spec.data() + 7, rgb, 16);
    // from_chars stops at the first character that is not a hex digit: "#12G456" parses as 0x12
    // without error, and only the end check rejects it.
    if (error != std::errc() || end != spec.data() + 7) {
        return std::nullopt;
    }
    return 0xFF000000u | rgb;
}

}  // namespace

std::optional<XpmImage> DecodeXpm(const char* const* xpm) {
    if (xpm == nullptr || xpm[0] == nullptr) {
        return std::nullopt;
    }
    std::string_view header(xpm[0]);
    int width = 0;
    int height = 0;
    int colours = 0;
    int perPixel = 0;
    // The numbers must be read in this order. The 1024 limits also keep the int products of width
    // and perPixel below from overflowing.
    if (!ReadInt(header, width) || !ReadInt(header, height) || !ReadInt(header, colours) ||
        !ReadInt(header, perPixel) || perPixel < 1 || perPixel > 2 || width == 0 || height == 0 ||
        width > 1024 || height > 1024) {
        return std::nullopt;
    }
    // The keys are views into the caller's strings, not copies. A key defined twice keeps its last
    // colour.
    std::map<std::string_view, std::uint32_t> palette;
    for (int i = 1; i <= colours; ++i) {
        if (xpm[i] == nullptr) {
            return std::nullopt;
        }
        const std::string_view line(xpm[i]);
        const auto at = static_cast<std::size_t>(perPixel);
        // With two characters per pixel, "ab c #FF0000" has its key at 0, " c " at 2 and its
        // colour from 5. The length is tested first because substr throws when it starts past the
        // end.
        if (line.size() < at + 3 || line.substr(at, 3) != " c ") {
            return std::nullopt;
        }
        const std::optional<std::uint32_t> colour = ReadColour(line.substr(at + 3));
        if (!colour) {
            return std::nullopt;
        }
        palette[line.substr(0, at)] = *colour;
    }
    XpmImage image;
    image.width = width;
    image.height = height;
    image.argb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Rows follow the header and the colours: with 3 colours, row 0 is xpm[4].
        const char* row = xpm[1 + colours + y];
        // The exact length keeps the lookups below inside the row: 16 pixels of two characters
        // need 32, the last pair at 30.
        if (row == nullptr || std::strlen(row) != static_cast<std::size_t>(width) *
                                                      static_cast<std::size_t>(perPixel)) {
            return std::nullopt;
        }
        for (int x = 0; x < width; ++x) {
            const auto found = palette.find(std::string_view(row + x * perPixel, perPixel));
            if (found == palette.end()) {
                return std::nullopt;
            }
            image.argb.push_back(found->second);
        }
    }
    return image;
}

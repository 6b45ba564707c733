// A message marked for translation, as a table holds it until a Translation looks it up; see
// translation.h for the marking. Apart from it, so that a table of words can name its messages
// without the catalogues.
#pragma once

#include <string_view>

// A marked message: its context and its msgid, in English. An empty context is none, as N_ makes.
struct Message {
    std::string_view context;
    std::string_view id;
};

constexpr Message N_(std::string_view id) {
    return {{}, id};
}

constexpr Message NC_(std::string_view context, std::string_view id) {
    return {context, id};
}

# Run as cmake -P by brevant_embed_catalogs: writes OUTPUT, a C++ source holding MO_DIR/LANG.mo
# for each LANG of the comma-separated LANGUAGES as a byte array, and FUNCTION(), which lists
# them as CompiledCatalog entries in that order.
string(REPLACE "," ";" _languages "${LANGUAGES}")
set(_arrays "")
set(_entries "")
set(_index 0)
# Sixteen bytes a line (CMake's expressions have no counted repetition).
string(REPEAT "0x..," 16 _line)
foreach(_language IN LISTS _languages)
    file(READ ${MO_DIR}/${_language}.mo _hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
    string(REGEX REPLACE "(${_line})" "\\1\n    " _bytes "${_bytes}")
    string(APPEND _arrays "constexpr unsigned char kCatalog${_index}[] = {\n    ${_bytes}\n};\n\n")
    string(APPEND _entries "    {\"${_language}\", kCatalog${_index}},\n")
    math(EXPR _index "${_index} + 1")
endforeach()

if(_index EQUAL 0)
    set(_table "")
    set(_result "{}")
else()
    set(_table "constexpr CompiledCatalog kCatalogs[] = {\n${_entries}};\n")
    set(_result "kCatalogs")
endif()
file(WRITE ${OUTPUT}
"// Made by cmake/embed_catalogs.cmake from the compiled catalogues; not to be edited.
#include \"i18n/translation.h\"

namespace {

${_arrays}${_table}
}  // namespace

std::span<const CompiledCatalog> ${FUNCTION}() {
    return ${_result};
}
")

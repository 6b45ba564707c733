# The program's translations, built from gettext catalogues (po/LANG.po for each language of
# po/LINGUAS) with GNU gettext's tools, which run on the build machine whatever the build is for:
# the Linux, Windows and WebAssembly builds compile the same catalogues into the same library.

include_guard(GLOBAL)

# Programs of the build machine, also where a cross-compiling toolchain confines the search.
find_program(BREVANT_MSGFMT msgfmt NO_CMAKE_FIND_ROOT_PATH)
find_program(BREVANT_MSGATTRIB msgattrib NO_CMAKE_FIND_ROOT_PATH)
find_program(BREVANT_MSGGREP msggrep NO_CMAKE_FIND_ROOT_PATH)
if(NOT BREVANT_MSGFMT OR NOT BREVANT_MSGATTRIB OR NOT BREVANT_MSGGREP)
    message(FATAL_ERROR
        "GNU gettext's msgfmt, msgattrib and msggrep were not found: Brevant's translations are compiled "
        "and checked with them. On Debian: apt-get install gettext (scripts/setup installs it).")
endif()

# brevant_languages(<var> <po dir>): the languages <po dir>/LINGUAS names, separated by blanks or
# lines, with # comments, as msgfmt reads that file. A change to it configures the build again.
function(brevant_languages var po_dir)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${po_dir}/LINGUAS)
    file(STRINGS ${po_dir}/LINGUAS _lines)
    set(_languages)
    foreach(_line IN LISTS _lines)
        string(REGEX REPLACE "#.*" "" _line "${_line}")
        string(REGEX MATCHALL "[^ \t]+" _words "${_line}")
        list(APPEND _languages ${_words})
    endforeach()
    set(${var} ${_languages} PARENT_SCOPE)
endfunction()

# brevant_embed_catalogs(<target> PO_DIR <dir> FUNCTION <name> [MSGFMT_OPTIONS <option>...]
#                        [LEAVE_OUT <source file pattern>...]
#                        [LEAVE_OUT_MESSAGES <msgid regular expression>...]):
# compiles each <dir>/LANG.po with msgfmt --check, which fails the build on a translation that
# drops, adds or changes a placeholder of its message, and builds the .mo files into <target> as
# byte arrays, with `std::span<const CompiledCatalog> <name>()` (i18n/translation.h) to list
# them. The arrays are written by a CMake script, not by a program of the build, so cross-builds
# need nothing more. MSGFMT_OPTIONS go to msgfmt as well (the tests' --endianness=big). The
# messages of the sources LEAVE_OUT names (msggrep's -N patterns) are left out of the arrays:
# the texts of files translated at build time, which the program never looks up, would only
# make it larger. So are the messages whose msgid LEAVE_OUT_MESSAGES matches (msggrep -K -E).
function(brevant_embed_catalogs target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PO_DIR;FUNCTION"
                          "MSGFMT_OPTIONS;LEAVE_OUT;LEAVE_OUT_MESSAGES")
    brevant_languages(_languages ${arg_PO_DIR})
    set(_dir ${CMAKE_CURRENT_BINARY_DIR}/${arg_FUNCTION})
    set(_mos)
    foreach(_language IN LISTS _languages)
        set(_mo ${_dir}/${_language}.mo)
        set(_po ${arg_PO_DIR}/${_language}.po)
        set(_select)
        if(arg_LEAVE_OUT OR arg_LEAVE_OUT_MESSAGES)
            set(_kept ${_dir}/${_language}.kept.po)
            set(_patterns)
            foreach(_pattern IN LISTS arg_LEAVE_OUT)
                list(APPEND _patterns -N ${_pattern})
            endforeach()
            if(arg_LEAVE_OUT_MESSAGES)
                list(APPEND _patterns -K -E)
                foreach(_pattern IN LISTS arg_LEAVE_OUT_MESSAGES)
                    list(APPEND _patterns -e ${_pattern})
                endforeach()
            endif()
            set(_select COMMAND ${BREVANT_MSGGREP} --invert-match ${_patterns}
                        --output-file=${_kept} ${_po})
        else()
            set(_kept ${_po})
        endif()
        add_custom_command(
            OUTPUT ${_mo}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
            # The whole catalogue is checked, what is built in after the selection.
            COMMAND ${BREVANT_MSGFMT} --check --output-file=/dev/null ${_po}
            ${_select}
            COMMAND ${BREVANT_MSGFMT} --check ${arg_MSGFMT_OPTIONS} --output-file=${_mo} ${_kept}
            DEPENDS ${_po}
            COMMENT "Checking and compiling ${_language}.po"
            VERBATIM)
        list(APPEND _mos ${_mo})
    endforeach()
    set(_source ${_dir}/${arg_FUNCTION}.cpp)
    string(JOIN "," _language_list ${_languages})
    add_custom_command(
        OUTPUT ${_source}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${_source} -DFUNCTION=${arg_FUNCTION} -DMO_DIR=${_dir}
                -DLANGUAGES=${_language_list}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_catalogs.cmake
        DEPENDS ${_mos} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_catalogs.cmake
        COMMENT "Building in the catalogues of ${arg_PO_DIR}"
        VERBATIM)
    target_sources(${target} PRIVATE ${_source})
endfunction()

# brevant_translate_file(<target> DESKTOP|XML TEMPLATE <in> OUTPUT <out> PO_DIR <dir>): makes
# <out> from the English template <in> with msgfmt --desktop (a desktop entry: GenericName[de]=...
# beside each translated key) or msgfmt --xml (AppStream metadata, by the ITS rules gettext installs for
# it: xml:lang="de" beside each translated element), with the translations of every language of
# <dir>/LINGUAS, as a target <target> of the default build.
function(brevant_translate_file target mode)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "TEMPLATE;OUTPUT;PO_DIR" "")
    if(mode STREQUAL "DESKTOP")
        # The keys scripts/update-po gathers, and no others: Name is the program's name in every
        # language, even where a msgid "Brevant" comes from elsewhere.
        set(_mode --desktop --keyword= --keyword=GenericName --keyword=Comment --keyword=Keywords)
    elseif(mode STREQUAL "XML")
        set(_mode --xml)
    else()
        message(FATAL_ERROR "brevant_translate_file: the mode is DESKTOP or XML, not ${mode}")
    endif()
    brevant_languages(_languages ${arg_PO_DIR})
    list(TRANSFORM _languages REPLACE "(.+)" "${arg_PO_DIR}/\\1.po" OUTPUT_VARIABLE _pos)
    add_custom_command(
        OUTPUT ${arg_OUTPUT}
        COMMAND ${BREVANT_MSGFMT} ${_mode} --template=${arg_TEMPLATE} -d ${arg_PO_DIR}
                --output-file=${arg_OUTPUT}
        DEPENDS ${arg_TEMPLATE} ${_pos} ${arg_PO_DIR}/LINGUAS
        COMMENT "Translating ${arg_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${arg_OUTPUT})
endfunction()

# brevant_add_catalog_test(<name> PO_DIR <dir>): a test that every catalogue of <dir>/LINGUAS is
# complete: no message left untranslated or fuzzy, either of which msgfmt would leave English.
function(brevant_add_catalog_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PO_DIR" "")
    brevant_languages(_languages ${arg_PO_DIR})
    string(JOIN "," _language_list ${_languages})
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -DMSGATTRIB=${BREVANT_MSGATTRIB} -DPO_DIR=${arg_PO_DIR}
                     -DLANGUAGES=${_language_list}
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_catalogs.cmake)
endfunction()

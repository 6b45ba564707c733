# How the code a Calculate press runs through is built: the model, and the translations whose
# split messages it fills on every press.

include_guard(GLOBAL)

# brevant_build_for_the_press(<target>): the press calls from the model into the reader, the
# writers, the series tables and the message filler, many small steps each.
function(brevant_build_for_the_press target)
    # The inlining and unrolling of -O3 take a tenth off a press. None of them changes a value.
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O3>)
    # The texts a press copies are a few characters each: GCC would make each copying loop a call
    # to the C library's memmove, which costs more than the loop.
    target_compile_options(${target} PRIVATE
                           $<$<CXX_COMPILER_ID:GNU>:-fno-tree-loop-distribute-patterns>)
    if(BREVANT_FUZZ)
        # Coverage for the fuzzer's guidance; libFuzzer itself is linked only into the fuzzer.
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
    # Optimised across its files at link time a press is a twentieth faster, and in WebAssembly,
    # where clang's ThinLTO inlines the small steps between files, a fifth. Only where GCC builds
    # for this machine and for the web: the sanitizer, fuzzer and Windows builds keep their usual
    # links.
    if(((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CROSSCOMPILING) OR WASI)
       AND NOT BREVANT_FUZZ AND NOT BREVANT_SANITIZE)
        include(CheckIPOSupported)
        check_ipo_supported(RESULT _ipo LANGUAGES CXX)
        if(_ipo)
            set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION TRUE)
        endif()
    endif()
endfunction()

# Building Brevant for WebAssembly with Debian's clang 14 and its WASI sysroot (wasi-libc,
# libc++ and compiler-rt for wasm32). ctest runs the modules under node's WASI. That C++ library
# is built without exceptions, so nothing here may throw.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# CMake has no platform file for WASI; ours sits beside this one.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

set(_target wasm32-wasi)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET ${_target})
set(CMAKE_CXX_COMPILER_TARGET ${_target})
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)
set(CMAKE_FIND_ROOT_PATH /usr/lib/${_target} /usr/include/${_target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(BREVANT_NODE node REQUIRED)
# Node 18 (Debian 12's) needs the flag for WASI; later ones accept it.
set(CMAKE_CROSSCOMPILING_EMULATOR ${BREVANT_NODE} --experimental-wasi-unstable-preview1 --no-warnings
    ${CMAKE_CURRENT_LIST_DIR}/../tests/web/wasi_run.mjs)

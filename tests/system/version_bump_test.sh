#!/usr/bin/env bash
# The version is written in one place, resources/version.h: a copy of the tree with only the
# build number bumped builds, and its version blocks, its --version, its manifest, its AppStream
# release and its packages all say the new number, with no other file changed.
#
#   version_bump_test.sh SOURCE_DIR
set -u
src=$(realpath "$1")
. "$src/tests/system/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/src"
tar -C "$src" --exclude='./build' --exclude='./build-*' --exclude='./.git' -cf - . |
    tar -C "$work/src" -xf -
header=$work/src/resources/version.h
old=$(sed -n 's/^#define BREVANT_VERSION_BUILD \([0-9]*\)$/\1/p' "$header")
new=$((old + 1))
sed -i "s/^#define BREVANT_VERSION_BUILD $old\$/#define BREVANT_VERSION_BUILD $new/" "$header"
number() { sed -n "s/^#define BREVANT_VERSION_$1 \\([0-9]*\\)\$/\\1/p" "$header"; }
version=$(number MAJOR).$(number MINOR).$(number PATCH).$new

# The whole program and the resource tests, on the back end that needs no window system.
jobs=${BREVANT_JOBS:-4}
if cmake -S "$work/src" -B "$work/null" -DBREVANT_BACKEND=null -DBREVANT_WERROR=ON \
        >"$work/log" 2>&1 &&
    cmake --build "$work/null" -j "$jobs" --target brevant platform_tests >>"$work/log" 2>&1; then
    pass
    check_ok "the version block reads back $version" \
        "$work/null/tests/platform/null/platform_tests" --gtest_filter='Resources.*'
    check "--version" "brevant $version" "$("$work/null/brevant" --version)"
    check_ok "the manifest names $version" \
        grep -q "name=\"Brevant.Brevant\" version=\"$version\"" "$work/null/resources/brevant.manifest"
else
    fail "the bumped copy does not build:"
    tail -n 30 "$work/log"
fi

# The desktop's metadata and the packages, as the Qt build writes them.
if cmake -S "$work/src" -B "$work/qt" -DBREVANT_TESTS=OFF -DBREVANT_BENCH=OFF >"$work/log" 2>&1 &&
    cmake --build "$work/qt" --target metainfo >>"$work/log" 2>&1; then
    check_ok "the AppStream release is $version" \
        grep -q "<release version=\"$version\"" "$work/qt/packaging/io.github.brevant.Brevant.metainfo.xml"
    check_ok "the package's version is $version" \
        grep -q "set(CPACK_PACKAGE_VERSION \"$version\")" "$work/qt/CPackConfig.cmake"
else
    fail "the bumped copy does not configure, or its metadata is not made:"
    tail -n 30 "$work/log"
fi
finish

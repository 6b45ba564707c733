#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a temporary folder, and checks
# that every installed file is there, that its version and dependencies are right, and that the
# program inside starts headless.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {  # what, then a command that must succeed
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then passed=$((passed + 1)); else echo "FAIL: $what"; failed=$((failed + 1)); fi
}

if ! (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "0 passed, 1 failed"
    exit 1
fi
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -n 1)
check "a .deb was made" test -f "$deb"
check "it is named for version 1.0.0.25" test "$(basename "$deb")" = "brevant_1.0.0.25_$(dpkg --print-architecture).deb"
check "its version is 1.0.0.25" test "$(dpkg-deb -f "$deb" Version)" = "1.0.0.25"
depends=$(dpkg-deb -f "$deb" Depends)
check "it depends on Qt Widgets through shlibdeps ($depends)" grep -q 'libqt6widgets6' <<<"$depends"
check "it depends on the C++ runtime through shlibdeps" grep -q 'libstdc++6' <<<"$depends"

root=$work/root
dpkg-deb -x "$deb" "$root"
for f in usr/bin/brevant \
         usr/share/applications/brevant.desktop \
         usr/share/icons/hicolor/16x16/apps/brevant.png \
         usr/share/icons/hicolor/32x32/apps/brevant.png \
         usr/share/metainfo/io.github.brevant.Brevant.metainfo.xml \
         usr/share/doc/brevant/copyright; do
    check "the package holds $f" test -s "$root/$f"
done
check "the 16x16 icon is 16 x 16" grep -q '16 x 16' <<<"$(file "$root/usr/share/icons/hicolor/16x16/apps/brevant.png")"
check "the 32x32 icon is 32 x 32" grep -q '32 x 32' <<<"$(file "$root/usr/share/icons/hicolor/32x32/apps/brevant.png")"
check "the desktop entry is valid" desktop-file-validate "$root/usr/share/applications/brevant.desktop"
check "the metadata is valid" appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.brevant.Brevant.metainfo.xml"

# Headless, the program opens its dialog and waits for the user; still running after two
# seconds means it started.
QT_QPA_PLATFORM=offscreen timeout 2 "$root/usr/bin/brevant" >/dev/null 2>"$work/err"
status=$?
check "the packaged program starts headless and stays up (status $status)" test "$status" -eq 124

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

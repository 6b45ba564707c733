#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a temporary folder, and checks
# that every installed file is there, that its version and dependencies are right, and that the
# program inside starts headless.
set -u
build=$1
version=$2  # as the version block gives it
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/checks.sh"

if ! (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack made no package"
    finish
    exit
fi
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -n 1)
check_ok "a .deb was made" test -f "$deb"
check_ok "it is named for version $version" test "$(basename "$deb")" = "brevant_${version}_$(dpkg --print-architecture).deb"
check_ok "its version is $version" test "$(dpkg-deb -f "$deb" Version)" = "$version"
depends=$(dpkg-deb -f "$deb" Depends)
check_ok "it depends on Qt Widgets through shlibdeps ($depends)" grep -q 'libqt6widgets6' <<<"$depends"
check_ok "it depends on the C++ runtime through shlibdeps" grep -q 'libstdc++6' <<<"$depends"

root=$work/root
dpkg-deb -x "$deb" "$root"
for f in usr/bin/brevant \
         usr/share/applications/brevant.desktop \
         usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/brevant.png \
         usr/share/metainfo/io.github.brevant.Brevant.metainfo.xml \
         usr/share/doc/brevant/copyright; do
    check_ok "the package holds $f" test -s "$root/$f"
done
for size in 16 32 48 64 128 256; do
    check_ok "the ${size}x${size} icon is $size x $size" \
        grep -q "$size x $size" <<<"$(file "$root/usr/share/icons/hicolor/${size}x${size}/apps/brevant.png")"
done
check_ok "the copyright file is the licence" cmp -s "$(dirname "$0")/../../LICENSE" "$root/usr/share/doc/brevant/copyright"
check_ok "the desktop entry is valid" desktop-file-validate "$root/usr/share/applications/brevant.desktop"
check_ok "the metadata is valid" appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.brevant.Brevant.metainfo.xml"

# Headless, the program opens its dialog and waits for the user; still running after two
# seconds means it started.
QT_QPA_PLATFORM=offscreen timeout 2 "$root/usr/bin/brevant" >/dev/null 2>"$work/err"
status=$?
check_ok "the packaged program starts headless and stays up (status $status)" test "$status" -eq 124

finish

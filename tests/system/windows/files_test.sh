#!/usr/bin/env bash
# What Windows reads from the program file and what the packages hold: the manifest inside
# brevant.exe asks for common controls 6 and per-monitor DPI and names this version; Explorer's
# icon holds the sizes Windows picks from; the zip carries the licence (installed_test.sh checks
# the installer's).
#
#   files_test.sh PROGRAM ICON VERSION BUILD_DIR
set -u
exe=$1
ico=$2
version=$3
build=$4
. "$(dirname "$0")/../checks.sh"

manifest=$(grep -a -o '<assembly.*</assembly>' <(tr -d '\r\n' <"$exe"))
check_ok "brevant.exe holds a manifest" test -n "$manifest"
for want in 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
    '>PerMonitorV2, PerMonitor</dpiAwareness>' '>true/pm</dpiAware>' \
    "name=\"Brevant.Brevant\" version=\"$version\""; do
    check_ok "the manifest says $want" grep -q -F -- "$want" <<<"$manifest"
done

sizes=$(/usr/bin/python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
_, kind, count = struct.unpack_from("<HHH", data)
print(" ".join(str(data[6 + 16 * i] or 256) for i in range(count)) if kind == 1 else "")
' "$ico")
check "the sizes in brevant.ico" "16 32 48 256" "$(tr ' ' '\n' <<<"$sizes" | sort -n | tr '\n' ' ' | sed 's/ $//')"

zip=$build/brevant-$version-win64.zip
check_ok "the zip holds the licence" grep -q 'LICENSE.txt$' <<<"$(unzip -l "$zip" 2>/dev/null)"
check_ok "the zip holds the program" grep -q 'brevant.exe$' <<<"$(unzip -l "$zip" 2>/dev/null)"
finish

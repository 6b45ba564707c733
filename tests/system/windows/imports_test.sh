#!/usr/bin/env bash
# The program is linked fully static: it imports Windows' own DLLs and nothing else, so it runs
# from the installer or the zip on any 64-bit Windows.
set -u
exe=$1
objdump=${BREVANT_OBJDUMP:-x86_64-w64-mingw32-objdump}
allowed=' comctl32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleacc.dll oleaut32.dll user32.dll '
dlls=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
status=0
[ -n "$dlls" ] || { echo "FAIL: no imports read from $exe"; status=1; }
for dll in $dlls; do
    case "$allowed" in
        *" $dll "*) echo "ok: $dll" ;;
        *) echo "FAIL: imports $dll, which is not Windows' own"; status=1 ;;
    esac
done
"$objdump" -p "$exe" | grep -q 'Subsystem.*Windows GUI' || { echo "FAIL: not a window program"; status=1; }
exit $status

#!/usr/bin/env bash
# The Windows packages under Wine, in a fresh prefix: the NSIS installer installs silently (the program, its
# Start-menu entry, the .veltrum association and the uninstaller), the installed program starts and shows its
# window, and the uninstaller removes all of it; the zip holds the same program.
# Usage: installer_wine_e2e.sh INSTALLER_EXE ZIP BUILT_VELTRUM_EXE WINDOW_PROBE_EXE WORK_DIR, with VELTRUM_CALC
# naming the built veltrum-calc.exe
set -euo pipefail
installer=$1
zip=$2
built=$3
probe=$4
work=$5
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/wine.sh"
caption=${VELTRUM_CAPTION:?the window caption is not set}

# The calculator beside the program, in the zip and in the program's folder (VELTRUM_CALC: the built one).
calc=${VELTRUM_CALC:?the built veltrum-calc.exe is not set}
/usr/bin/python3 - "$zip" "$built" "$calc" <<'PY' || fail "the zip does not hold the built Veltrum.exe and veltrum-calc.exe"
import os, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    for built in sys.argv[2:]:
        names = [n for n in z.namelist() if n.endswith("/" + os.path.basename(built))]
        assert len(names) == 1, z.namelist()
        assert z.read(names[0]) == open(built, "rb").read()
PY

mkdir -p "$work"
start_virtual_display
make_wine_prefix "$work/installer-prefix"
folder="$WINEPREFIX/drive_c/Program Files/Veltrum"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Veltrum"
association() { wine_run reg query 'HKCR\Veltrum.Design\shell\open\command' 2>/dev/null | tr -d '\r'; }
# reg says so on its output when a key is missing, and fails.
associated() { wine_run reg query 'HKCR\.veltrum' >/dev/null 2>&1 || wine_run reg query 'HKCR\Veltrum.Design' >/dev/null 2>&1; }

wine_run "$installer" /S
"$WINESERVER" -w
[ -f "$folder/Veltrum.exe" ] || fail "the program is not installed in $folder"
[ -f "$folder/Uninstall.exe" ] || fail "there is no uninstaller"
cmp -s "$folder/veltrum-calc.exe" "$calc" || fail "the calculator is not installed beside the program"
version=$(wine_run "$folder/veltrum-calc.exe" --version | tr -d '\r')
[[ $version == "veltrum-calc ${caption#VeltrumV}"* ]] || fail "the installed calculator does not run: $version"
[ -f "$menu/Veltrum.lnk" ] || fail "there is no Start-menu entry: $(ls "$menu" 2>&1)"
association | grep -qF 'Veltrum.exe" "%1"' || fail ".veltrum files do not open in the program: $(association)"

wine_run "$folder/Veltrum.exe" >"$work/installed.log" 2>&1 &
veltrum=$!
wine_run "$probe" texts "$caption" 30 | grep -q "确定参数并计算" || fail "the installed program shows no window"
xdotool windowfocus --sync "$(wine_desktop)"
sleep 0.5
xdotool key Escape
wait_for_end "$veltrum" "Escape in the installed program"

wine_run "$folder/Uninstall.exe" /S
"$WINESERVER" -w
[ ! -e "$folder" ] || fail "the uninstaller left $(ls "$folder")"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entry"
associated && fail "the uninstaller left the .veltrum association"
echo "PASS: installed, started and uninstalled"

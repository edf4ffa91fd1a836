#!/usr/bin/env bash
# The Windows packages under Wine, in a fresh prefix: the NSIS installer installs silently (the program, its
# Start-menu entry, the .veltrum association and the uninstaller), every shortcut it makes resolves, through the
# shell, to a file that is there, the program starts through its Start-menu entry and shows its window, and the
# uninstaller removes all of it, its registry key and its own copy in the temporary folder included; the zip holds
# the same programs.
# Usage: installer_wine_e2e.sh INSTALLER_EXE ZIP BUILT_VELTRUM_EXE WINDOW_PROBE_EXE WORK_DIR, with VELTRUM_CALC
# naming the built veltrum-calc.exe
source "$(dirname "$0")/../support/preamble.sh" wine
installer=$1
zip=$2
built=$3
probe=$4
work=$5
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

start_wine_test "$work" installer-prefix
folder="$WINEPREFIX/drive_c/Program Files/Veltrum"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Veltrum"
association() { wine_run reg query 'HKCR\Veltrum.Design\shell\open\command' 2>/dev/null | tr -d '\r'; }
# reg says so on its output when a key is missing, and fails.
associated() { wine_run reg query 'HKCR\.veltrum' >/dev/null 2>&1 || wine_run reg query 'HKCR\Veltrum.Design' >/dev/null 2>&1; }

shortcuts() { find "$WINEPREFIX/drive_c" -iname '*.lnk' | sort; }
# A path in the prefix as the Windows programs there name it, on drive C: (the shell opens no link on Z:).
on_c() { local path=${1#"$WINEPREFIX/drive_c/"}; echo "C:\\${path//\//\\}"; }
shortcuts >"$work/shortcuts-before.txt"
wine_run "$installer" /S
"$WINESERVER" -w
[ -f "$folder/Veltrum.exe" ] || fail "the program is not installed in $folder"
[ -f "$folder/Uninstall.exe" ] || fail "there is no uninstaller"
cmp -s "$folder/veltrum-calc.exe" "$calc" || fail "the calculator is not installed beside the program"
version=$(wine_run "$folder/veltrum-calc.exe" --version | tr -d '\r')
[[ $version == "veltrum-calc ${caption#VeltrumV}"* ]] || fail "the installed calculator does not run: $version"
[ -f "$menu/Veltrum.lnk" ] || fail "there is no Start-menu entry: $(ls "$menu" 2>&1)"
association | grep -F 'Veltrum.exe" "%1"' >/dev/null || fail ".veltrum files do not open in the program: $(association)"

# Every shortcut the installer made, resolved as the shell resolves it when the user opens it.
links=0
while IFS= read -r link; do
    target=$(wine_run "$probe" shortcut "$(on_c "$link")" | tr -d '\r') ||
        fail "the shortcut $link does not resolve: $target"
    links=$((links + 1))
done < <(comm -13 "$work/shortcuts-before.txt" <(shortcuts))
[ "$links" -ge 2 ] || fail "$links shortcuts: the Start-menu entry and the uninstaller's were expected"
target=$(wine_run "$probe" shortcut "$(on_c "$menu/Veltrum.lnk")" | tr -d '\r')
[ "$target" = 'C:\Program Files\Veltrum\Veltrum.exe' ] || fail "the Start-menu entry opens $target"

# The program, started through its Start-menu entry as the user starts it.
wine_run "$probe" open "$(on_c "$menu/Veltrum.lnk")" || fail "the Start-menu entry does not open"
probe texts "$caption" "$WINE_PATIENCE" | grep "确定参数并计算" >/dev/null || fail "the Start-menu entry shows no window"
xdotool windowfocus --sync "$(wine_desktop)"
wait_active "$caption"
xdotool key Escape
probe gone "$caption" "$WINE_PATIENCE" || fail "Escape did not end the program started from the Start menu"

wine_run "$folder/Uninstall.exe" /S
"$WINESERVER" -w
[ ! -e "$folder" ] || fail "the uninstaller left $(ls "$folder")"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entry"
associated && fail "the uninstaller left the .veltrum association"
wine_run reg query 'HKLM\Software\Veltrum' >/dev/null 2>&1 && fail "the uninstaller left HKLM\Software\Veltrum"
left=$(find "$WINEPREFIX/drive_c" -iname '~nsu*' | head -n 3)
[ -z "$left" ] || fail "the uninstaller left its copy behind: $left"
echo "PASS: installed, started and uninstalled"

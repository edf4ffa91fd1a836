#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks its contents and dependencies, installs it for real
# with apt, checks the installed desktop files, starts the installed programs (the window on a virtual
# display) and removes the package again, checking that nothing of it is left. Needs root, as CI has.
# Usage: package_test.sh BUILD_DIRECTORY VERSION
source "$(dirname "$0")/../support/preamble.sh" window
with_own_session_bus "$@"
build=$1
version=$2

test_folder
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/package/veltrum_*.deb)

[ "$(dpkg-deb -f "$deb" Package)" = veltrum ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 fonts-arphic-uming fonts-wqy-zenhei; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/Veltrum ./usr/bin/veltrum-calc ./usr/share/doc/veltrum/copyright ./usr/share/applications/org.veltrum.Veltrum.desktop \
    ./usr/share/metainfo/org.veltrum.Veltrum.metainfo.xml ./usr/share/mime/packages/org.veltrum.Veltrum.xml; do
    grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done
for size in 16 32 64 128; do
    grep -qx "./usr/share/icons/hicolor/${size}x${size}/apps/org.veltrum.Veltrum.png" <<<"$contents" ||
        fail "the package lacks the ${size}x${size} icon"
done
# Nothing but the two programs and their desktop files: no tests, benchmarks or tools.
[ "$(grep -c '^\./usr/bin/.' <<<"$contents")" -eq 2 ] || fail "unexpected programs: $(grep '^\./usr/bin/.' <<<"$contents")"

[ "$(id -u)" -eq 0 ] || fail "installing the package needs root"
# The system's packages are the machine's, not this run's: another build's run of this test (or of apt) waits
# for this one to end, and this one for it.
exec 9>/var/lock/veltrum-package-test
flock -w 900 9 || fail "another run of the package test held the machine's packages for 15 minutes"
apt_locked=(-o DPkg::Lock::Timeout=600)
dpkg-query -W -f='${Status}' veltrum 2>/dev/null | grep 'install ok installed' >/dev/null &&
    fail "veltrum is installed on this machine already; remove it first"
# Installed by apt, which brings what it depends on; removed again however the test ends.
at_exit 'apt-get "${apt_locked[@]}" remove -y -q --purge veltrum >/dev/null 2>&1'
DEBIAN_FRONTEND=noninteractive apt-get "${apt_locked[@]}" install -y -q --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt cannot install it"; }
root=
desktop-file-validate "$root/usr/share/applications/org.veltrum.Veltrum.desktop" || fail "desktop entry"
grep -qx 'Exec=Veltrum %f' "$root/usr/share/applications/org.veltrum.Veltrum.desktop" || fail "Exec takes no file"
# The desktop's MIME database, built from the package's type alone, knows a design file by its name.
mkdir -p "$work/mime/packages"
cp "$root/usr/share/mime/packages/org.veltrum.Veltrum.xml" "$work/mime/packages/"
update-mime-database "$work/mime" || fail "the MIME type does not build"
grep -q 'application/x-veltrum-design:\*\.veltrum' "$work/mime/globs2" || fail "no glob for *.veltrum"
grep -q '<comment xml:lang="zh_CN">Veltrum 格栅设计</comment>' "$work/mime/application/x-veltrum-design.xml" ||
    fail "no Chinese comment for the design files"
grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/org.veltrum.Veltrum.metainfo.xml" ||
    fail "the metainfo names no MIT licence"
# The licence in Debian's machine-readable form, as Debian's own parser reads it.
/usr/bin/python3 - "$root/usr/share/doc/veltrum/copyright" <<'PYTHON' || fail "the copyright file"
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    licence = Copyright(f).find_files_paragraph("usr/bin/Veltrum").license.synopsis
sys.exit(0 if licence == "Expat" else f"the program's licence is {licence!r}")
PYTHON
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.veltrum.Veltrum.metainfo.xml" ||
    fail "the metainfo does not carry the version $version"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.veltrum.Veltrum.metainfo.xml" >/dev/null ||
    fail "metainfo"
[ "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/64x64/apps/org.veltrum.Veltrum.png")" = 64x64 ] ||
    fail "the 64-pixel icon is not 64 x 64"

[ "$("$root/usr/bin/veltrum-calc" --version)" = "veltrum-calc $version" ] || fail "veltrum-calc --version"
"$root/usr/bin/veltrum-calc" --set Q=0.2 --format csv | grep ',26,0.8,' >/dev/null || fail "veltrum-calc calculates"
command -v Veltrum >/dev/null && command -v veltrum-calc >/dev/null || fail "the programs are not on the PATH"
# The installed type is in the system's MIME database, which apt's trigger rebuilt.
grep -q 'application/x-veltrum-design:\*\.veltrum' /usr/share/mime/globs2 || fail "the system does not know *.veltrum"

start_virtual_display 1280x1024
start_veltrum "$root/usr/bin/Veltrum"
xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true
xdotool key Escape
wait_for_exit

apt-get "${apt_locked[@]}" remove -y -q --purge veltrum >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt cannot remove it"; }
left=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\.||' | grep -v '/$' | while read -r file; do
    [ -e "$file" ] && echo "$file"; done || true)
[ -z "$left" ] || fail "files left after the removal: $left"

echo "PASS: $(basename "$deb"), $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) kB"

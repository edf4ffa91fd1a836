#!/usr/bin/env bash
# Installs the Debian 12 packages that Veltrum needs, for one purpose: "build", "run" or "test" (each includes
# the ones before it), or "windows", the build and the Windows cross-build with its installer. Installs only what
# is missing, so a second run is quick and changes nothing. With --list first, prints the purpose's packages, one a
# line, and installs nothing (the test that every command the tests run comes from these packages reads them so).
# Usage: install-deps.sh [--list] [build|run|test|windows]
set -euo pipefail

list_only=false
if [ "${1:-}" = --list ]; then
    list_only=true
    shift
fi
purpose=${1:-test}

build_packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev
    qt6-base-dev libgl-dev libx11-dev nlohmann-json3-dev
    libgtest-dev libbenchmark-dev
    libfontconfig-dev zlib1g-dev
)
# Song-style Chinese fonts for the dialogs' "新宋体" and "宋体", and the Song- and Hei-style TrueType fonts that
# the PDF writer embeds (AR PL UMing, WenQuanYi Zen Hei; fontconfig finds them, zlib compresses the PDF); Qt's
# own texts in Chinese, for its file dialog; xvfb and friends so that the run command can show the window on a
# machine without a display. The tests also read the exported files with real readers (ezdxf, LibreCAD, poppler,
# qpdf, odt2txt, xclip, python-docx and LibreOffice's Writer for the Word and OpenDocument sheets, with its Math
# for the Word sheet's equations, Ghostscript's ps2pdf for the pages printed under Wine), check the rounded
# functions against mpmath's many-digit values, and cross-build the plain C++ layers for Windows (MinGW-w64) to
# run their tests under Wine. The test test_commands_from_packages holds every command the tests run to this list.
# The Windows cross-build: MinGW-w64 and NSIS for the installer.
windows_packages=(g++-mingw-w64-x86-64 nsis libz-mingw-w64-dev)
run_packages=(fonts-arphic-uming fonts-wqy-zenhei fonts-noto-cjk qt6-translations-l10n xvfb xdotool imagemagick)
test_packages=(
    locales clang-format
    icewm wmctrl x11-utils
    strace ghostscript
    dbus at-spi2-core python3-pyatspi
    desktop-file-utils appstream dpkg-dev shared-mime-info python3-debian libfreetype-dev
    python3-ezdxf python3-mpmath librecad poppler-utils qpdf odt2txt xclip python3-docx
    libreoffice-writer-nogui libreoffice-math-nogui
    "${windows_packages[@]}" wine64
)

case "$purpose" in
    build) wanted=("${build_packages[@]}") ;;
    run) wanted=("${build_packages[@]}" "${run_packages[@]}") ;;
    windows) wanted=("${build_packages[@]}" "${windows_packages[@]}") ;;
    test) wanted=("${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 [--list] build|run|test|windows" >&2; exit 2 ;;
esac

if $list_only; then
    printf '%s\n' "${wanted[@]}"
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The number text tests run once more under a locale whose decimal separator is a comma, and the resource
# script tests under a single-byte locale where the C library counts more bytes as letters.
if [ "$purpose" = test ] && { ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' ||
    ! locale -a 2>/dev/null | grep -qi '^de_DE\.iso88591$'; }; then
    echo "Generating the de_DE.UTF-8 and de_DE.ISO-8859-1 locales for the locale-independence tests"
    for entry in 'de_DE.UTF-8 UTF-8' 'de_DE ISO-8859-1'; do
        if ! grep -q "^$entry\$" /etc/locale.gen 2>/dev/null; then
            echo "$entry" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
        fi
    done
    "${as_root[@]}" locale-gen >/dev/null
fi

#!/usr/bin/env bash
# The font lookup of the Windows build under Wine, whose Fonts folder has neither SimSun nor SimHei: the lookup
# names the files it tried in the system's Fonts folder (found through the known-folder API) and gives the
# message the user would see, exits 1, and so writes nothing.
# Usage: document_fonts_wine.sh WINDOWS_DOCUMENT_FONTS_EXE
set -euo pipefail
status=0
message=$("${VELTRUM_WINE:?}" "$1" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, not 1: $message" >&2; exit 1; }
for expected in "找不到可以嵌入 PDF 的宋体字体" 'windows\fonts\simsun.ttc：无法打开该文件' 'windows\fonts\simsun.ttf：' \
    "simhei.ttf"; do
    grep -qiF -- "$expected" <<<"$message" || { echo "FAIL: the message lacks $expected: $message" >&2; exit 1; }
done
echo "PASS: $message"

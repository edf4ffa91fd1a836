#!/usr/bin/env bash
# The sample pages' PDF from the Linux build and from the Windows build under Wine, set in the same font files
# (the Windows build reads Linux's through Wine's Z: drive) and dated by the same SOURCE_DATE_EPOCH: the same
# bytes. A second date checks that the date reaches both builds the same way.
# Usage: same_pdf.sh LINUX_WRITE_SAMPLE_PDF WINDOWS_WRITE_SAMPLE_PDF_EXE WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
linux=$(linux_build "$1")
windows=$(realpath "$2")
work=$3
mkdir -p "$work"
cd "$work"
uming=/usr/share/fonts/truetype/arphic/uming.ttc
zenhei=/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc
for epoch in 1797480000 946684799; do
    rm -f linux.pdf windows.pdf
    SOURCE_DATE_EPOCH=$epoch "$linux" "$uming" 0 "$zenhei" 0 linux.pdf
    SOURCE_DATE_EPOCH=$epoch "${VELTRUM_WINE:?}" "$windows" "Z:$uming" 0 "Z:$zenhei" 0 windows.pdf
    [ -s linux.pdf ] || fail "the Linux build wrote no PDF"
    cmp linux.pdf windows.pdf || fail "the Windows build's PDF differs (cmp $work/linux.pdf $work/windows.pdf)"
    echo "PASS: the same $(stat -c %s linux.pdf) bytes from both builds, dated $epoch"
done

#!/usr/bin/env bash
# End to end: the design checks as a screen reader meets them. Runs the real executable on a virtual display
# with its own session bus and accessibility bus, types a flow of 0.2 and a velocity of 1.2 with real input,
# presses Calculate, then reads every field's name, text and description back through the accessibility bus
# and compares them with the expected reading. Saves a screenshot with the velocity field's tooltip shown.
# Usage: design_checks_e2e.sh PROGRAM SCREENSHOT_DIRECTORY
source "$(dirname "$0")/../support/preamble.sh" window accessibility
with_own_session_bus "$@"
program=$1
screenshots=$2
mkdir -p "$screenshots"
test_folder

start_accessible_display 1280x1024
start_veltrum "$program"

# Before the first calculation no field has a finding.
read_fields Veltrum >"$work/opening.txt" || fail "the fields cannot be read"
if cut -f3 "$work/opening.txt" | grep . >/dev/null; then fail "a field has a description before any calculation"; fi

calculate_flow 0.2
type_into_field IDC_SCREEN_VELOCITY 1.2
press_calculate
kill -0 "$VELTRUM_PID" || fail "the program ended on Calculate"

# The reading once the calculation has reached the bus.
expected=$VELTRUM_SOURCE/tests/e2e/expected/design-checks-flow-0.2-velocity-1.2.txt
reads_as_expected() { read_fields Veltrum >"$work/read.txt" && cmp -s "$expected" "$work/read.txt"; }
if ! wait_until "$VELTRUM_PATIENCE" reads_as_expected; then
    diff -u "$expected" "$work/read.txt"
    fail "the fields read through the accessibility bus differ from the expected reading"
fi

# The tooltip of the velocity field, as a user who points at it sees it.
read -r x y < <(control_point IDC_SCREEN_VELOCITY)
xdotool mousemove --window "$VELTRUM_WINDOW" "$x" "$y"
# The tooltip: a window of the program's beside its main window.
tooltip() { xdotool search --onlyvisible --class "$(basename "$program")" 2>/dev/null | grep -vx "$VELTRUM_WINDOW" | head -n 1; }
tooltip_shown() { [ -n "$(tooltip)" ]; }
wait_until "$VELTRUM_PATIENCE" tooltip_shown || fail "pointing at the velocity field shows no tooltip"
wait_for_paint "$(tooltip)"
eval "$(xdotool getwindowgeometry --shell "$VELTRUM_WINDOW")"
import -window root -crop "$((WIDTH + 40))x$((HEIGHT + 40))+$((X - 20))+$((Y - 20))" +repage \
    "$screenshots/e2e-design-checks.png"

# One design for each check row whose cue the cleaning method, the straight channel, the mean flow and the gap's
# class decide: the fields typed over the design before, then the fields whose cue is read, each with a text its
# description holds (nothing: the field has no cue). Each case also names a cue that only its design gives, so
# that a stale reading cannot pass.
cases=(
    # B = B1: no transition and no warning on L1, where the narrowing channel had one.
    "IDC_CHANNEL_WIDTH=0.6|进水渠道肩宽L1=:"
    # The approach velocity at the mean flow, Q/K总, below 0.4 m/s.
    "IDC_CHANNEL_WIDTH=1.0|栅前渠宽（B1）:平均流量时栅前渠道流速 v1 = 0.333 m/s，小于 0.4 m/s，渠内易沉积"
    # A small works with a steep screen: cleaned mechanically by its angle, which then has no warning.
    "IDC_CHANNEL_WIDTH=0.65 IDC_FLOW=0.04 IDC_SCREEN_ANGLE=75|栅前渠宽（B1）:v1 = 0.103 m/s;格栅倾角（α）:"
    # A gap between the classes.
    "IDC_FLOW=0.2 IDC_SCREEN_ANGLE=60 IDC_BAR_GAP=0.012|栅条间隙（ｅ）:栅条间隙 e = 12 mm，不在 GB 50014—2021 第7.3.2条推荐的间隙范围内（细格栅宜 1.5—10 mm，粗格栅机械清除宜 16—25 mm）"
    # A large gap, with the pumps' clause.
    "IDC_BAR_GAP=0.06|栅条间隙（ｅ）:仅特殊情况下粗格栅的最大间隙可为 100 mm（GB 50014—2021 第7.3.2条第1款）；水泵前的格栅按水泵要求确定（GB 50014—2021 第7.3.2条第4款）"
    # A fine screen, whose W1 is below what the sources give for its gap.
    "IDC_BAR_GAP=0.005|栅渣量（Ｗ１）:细格栅截留的栅渣更多，宜按实测资料取值（设计手册）;栅条间隙（ｅ）:"
)
# The description of the field labelled $1 in the last reading.
cue_of() { awk -F '\t' -v label="$1" '$1 == label {print $3}' "$work/case.txt"; }
cues_read() {
    read_fields Veltrum >"$work/case.txt" || return 1
    local expectation label want cue
    IFS=';' read -ra expectations <<<"$1"
    for expectation in "${expectations[@]}"; do
        label=${expectation%%:*}
        want=${expectation#*:}
        cue=$(cue_of "$label")
        if [ -z "$want" ]; then [ -z "$cue" ] || return 1; else [[ $cue == *"$want"* ]] || return 1; fi
    done
}
for row in "${cases[@]}"; do
    IFS='|' read -r typed expected <<<"$row"
    for field in $typed; do type_into_field "${field%%=*}" "${field#*=}"; done
    press_calculate
    if ! wait_until "$VELTRUM_PATIENCE" cues_read "$expected"; then
        cat "$work/case.txt"
        fail "after typing $typed the cues do not read: $expected"
    fi
done

# What was typed is asked about before it is lost.
close_without_saving
echo "PASS: screenshot $screenshots/e2e-design-checks.png"

#pragma once

// How many screens of the design the works has: the screens at work, each taking the design flow, and the
// standby screens beside them. The calculation sheet's title block states them; the design checks hold the
// total of a mechanically cleaned works against the manuals' least number.

struct ScreenCount {
    int working = 1;
    int standby = 0;
    constexpr int Total() const { return working + standby; }
};

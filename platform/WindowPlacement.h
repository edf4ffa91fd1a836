#pragma once

// Where a modeless window opens: beside its owner, so that both can be seen at once. In screen pixels.

struct ScreenRect {
    int x;
    int y;
    int width;
    int height;
};

struct ScreenPoint {
    int x;
    int y;
};

// The top left corner for a window of `width` x `height`: right of the owner where the work area has room,
// else left of it, both level with its top; where neither has room, over the owner moved down and right by
// `offset`, so that its caption stays in sight. Kept inside the work area as far as the window fits.
ScreenPoint PlaceBeside(ScreenRect owner, int width, int height, ScreenRect work, int offset);

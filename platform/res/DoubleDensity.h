// A picture's rendering at twice its size, which the Win32 backend shows on a screen of 150 % and more, is a
// resource of its own: of the picture's type, under the picture's id plus this offset. (The Qt backend finds the
// same rendering as "name@2x.ext" beside the picture's file.)
#pragma once
#define DOUBLE_DENSITY_ID_OFFSET 0x4000

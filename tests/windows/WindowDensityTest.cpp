// A dialog that moves to a monitor of another density (WM_DPICHANGED, as the system sends it to a program aware
// of each monitor's density), through the real dialog manager: the frame takes the proposed rectangle, the
// controls and the template's font grow with the density, the picture, the icon control and the window's icons
// take their renderings at twice the size from 150 % up and their own again below it.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "Dialog.h"
#include "DialogWindow.h"
#include "IconImages.h"

namespace {

constexpr int kTemplate = 300;
constexpr int kField = 301;

class DensityDialog final : public CDialog {
  public:
    DensityDialog() : CDialog(kTemplate) {}
};

RECT ScreenRect(HWND window) {
    RECT area;
    GetWindowRect(window, &area);
    return area;
}

int FontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

HWND Picture(HWND dialog) {
    return GetWindow(GetDlgItem(dialog, kField), GW_HWNDNEXT);
}

SIZE PictureSize(HWND dialog) {
    return BitmapSize(reinterpret_cast<HBITMAP>(SendMessageW(Picture(dialog), STM_GETIMAGE, IMAGE_BITMAP, 0)));
}

int IconWidth(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return 0;
    const SIZE size = BitmapSize(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    return size.cx;
}

int SmallIconWidth(HWND dialog) {
    return IconWidth(reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0)));
}

// The icon control's icon, after the picture.
int IconControlWidth(HWND dialog) {
    HWND control = GetWindow(Picture(dialog), GW_HWNDNEXT);
    return IconWidth(reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0)));
}

// The system's message: the new density and the frame it proposes, the old one's scaled about its corner.
RECT ChangeDensity(HWND dialog, UINT from, UINT to) {
    RECT frame = ScreenRect(dialog);
    RECT proposed{frame.left, frame.top,
                  frame.left + MulDiv(frame.right - frame.left, static_cast<int>(to), static_cast<int>(from)),
                  frame.top + MulDiv(frame.bottom - frame.top, static_cast<int>(to), static_cast<int>(from))};
    SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&proposed));
    return proposed;
}

TEST(WindowDensity, FollowsTheMonitorThereAndBack) {
    DensityDialog dialog;
    ASSERT_TRUE(dialog.Create());
    HWND window = dialog.Window()->Handle();
    dialog.SetIcon(Icon(std::make_shared<IconImages>(303), 32, 32), false);
    const UINT start = dialog.Window()->Density().Dpi();
    ASSERT_LT(start, 144u) << "the test starts below 150 %";
    HWND field = GetDlgItem(window, kField);
    const RECT fieldBefore = ScreenRect(field);
    const int fontBefore = FontHeight(field);
    EXPECT_EQ(PictureSize(window).cx, 317);  // sketch.bmp
    const int iconBefore = SmallIconWidth(window);
    EXPECT_GT(iconBefore, 0);
    const int iconControlBefore = IconControlWidth(window);
    EXPECT_GT(iconControlBefore, 0);

    const RECT proposed = ChangeDensity(window, start, start * 2);
    const RECT frame = ScreenRect(window);
    EXPECT_EQ(frame.left, proposed.left);
    EXPECT_EQ(frame.top, proposed.top);
    EXPECT_EQ(frame.right, proposed.right);
    EXPECT_EQ(frame.bottom, proposed.bottom);
    const RECT fieldAfter = ScreenRect(field);
    EXPECT_NEAR(fieldAfter.right - fieldAfter.left, 2 * (fieldBefore.right - fieldBefore.left), 4);
    EXPECT_NEAR(fieldAfter.bottom - fieldAfter.top, 2 * (fieldBefore.bottom - fieldBefore.top), 4);
    EXPECT_NEAR(FontHeight(field), 2 * fontBefore, 1);
    EXPECT_EQ(PictureSize(window).cx, 634);  // sketch@2x.bmp
    EXPECT_EQ(dialog.Window()->Density().Dpi(), start * 2);
    EXPECT_EQ(SmallIconWidth(window), 2 * iconBefore);
    EXPECT_EQ(IconControlWidth(window), 2 * iconControlBefore);

    ChangeDensity(window, start * 2, start);
    const RECT fieldBack = ScreenRect(field);
    EXPECT_NEAR(fieldBack.right - fieldBack.left, fieldBefore.right - fieldBefore.left, 2);
    EXPECT_NEAR(FontHeight(field), fontBefore, 1);
    EXPECT_EQ(PictureSize(window).cx, 317);
    EXPECT_EQ(SmallIconWidth(window), iconBefore);
    EXPECT_EQ(IconControlWidth(window), iconControlBefore);
    dialog.DestroyWindow();
}

}  // namespace

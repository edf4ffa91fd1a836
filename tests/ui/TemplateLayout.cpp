// template_layout: lays each dialog template out with the Qt backend, offscreen and hidden, and prints every
// control's rectangle in dialog units, one per line: template, index, x, y, width, height, and "icon" for an
// icon, which both dialog managers size in pixels, or "control". The Windows build's
// window-probe prints the same from the Win32 dialog manager, so the two can be compared. With --pixels, prints
// one template's client area and controls as the window shows them at scale 1, for the end-to-end tests to point
// at: "client", width and height, then each control in template order: its id (-1 where it has none), x, y,
// width and height in pixels of the client area, and "picture" for a bitmap or "control".
//
//   template_layout TEMPLATE...
//   template_layout --pixels TEMPLATE

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Dialog.h"
#include "DialogUnits.h"
#include "DialogWindow.h"
#include "ResourceModule.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (const auto error = ResourceModule::LoadProcessModules()) {
        std::fprintf(stderr, "the resources are unusable: %s\n", error->ToString().c_str());
        return 1;
    }
    const bool pixels = argc > 1 && std::strcmp(argv[1], "--pixels") == 0;
    for (int i = pixels ? 2 : 1; i < argc; ++i) {
        const int id = std::atoi(argv[i]);
        const DialogTemplate* dialogTemplate = ResourceModule::Application().Dialog(id);
        if (dialogTemplate == nullptr) {
            std::fprintf(stderr, "template %d is not in the resources\n", id);
            return 1;
        }
        CDialog dialog(id);
        DialogWindow window(dialog, *dialogTemplate, nullptr);
        const BaseUnits units = window.Units();
        if (pixels) {
            const QSize client = window.Client()->size();
            std::printf("client\t%d\t%d\n", client.width(), client.height());
            std::size_t index = 0;
            for (const QWidget* control : window.ControlsInTemplateOrder()) {
                const ControlTemplate& declared = dialogTemplate->controls[index++];
                const QRect area = control->geometry();
                std::printf("%d\t%d\t%d\t%d\t%d\t%s\n", declared.id, area.x(), area.y(), area.width(),
                            area.height(), declared.kind == ControlKind::Picture ? "picture" : "control");
            }
            continue;
        }
        int index = 0;
        for (const QWidget* control : window.ControlsInTemplateOrder()) {
            const QRect area = control->geometry();  // in the client area
            const bool icon = dialogTemplate->controls[static_cast<std::size_t>(index)].kind == ControlKind::Icon;
            std::printf("%d\t%d\t%d\t%d\t%d\t%d\t%s\n", id, index, MulDiv(area.x(), 4, units.x),
                        MulDiv(area.y(), 8, units.y), MulDiv(area.width(), 4, units.x),
                        MulDiv(area.height(), 8, units.y), icon ? "icon" : "control");
            ++index;
        }
    }
    return 0;
}

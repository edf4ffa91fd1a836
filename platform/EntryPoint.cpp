// The program's entry point: runs the one application object that the program defines.
#include "WinApp.h"

int main(int argc, char** argv) {
    return CWinApp::Run(argc, argv);
}

# Cross-building Veltrum for 64-bit Windows with Debian's MinGW-w64 (the POSIX threads variant, which the C++
# standard library's threads need), the C and C++ runtimes linked in statically so that the executables need
# nothing beside them. Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELTRUM_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELTRUM_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELTRUM_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VELTRUM_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VELTRUM_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Debian's wine64 keeps its loader out of the PATH.
find_program(VELTRUM_WINE NAMES wine64 wine PATHS /usr/lib/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELTRUM_WINE})

# The Windows build, cross-built with MinGW-w64: the plain C++ layers (the calculation and its checks, the
# number texts, the calculation sheet and the drawing) and their unit tests, run under Wine. The windows and
# the Win32 backend of the platform come later.
add_subdirectory(calc)
add_subdirectory(drawing)
add_subdirectory(report)
add_library(veltrum_numtext STATIC ui/NumericText.cpp)
target_include_directories(veltrum_numtext PUBLIC ${PROJECT_SOURCE_DIR}/ui)
target_link_libraries(veltrum_numtext PUBLIC veltrum_calc)
veltrum_strict_warnings(veltrum_numtext)

if(VELTRUM_BUILD_TESTS)
    enable_testing()
    # GoogleTest from Debian's sources, built with the cross compiler.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    include(cmake/Testing.cmake)
    # One Wine prefix for the run, made before the first test needs it, and one Wine server that the tests share:
    # started here with its output elsewhere, since CTest waits for whatever holds a test's output to close it,
    # and the server of a test's own would linger; stopped after the last test.
    get_filename_component(wine_folder ${CMAKE_CROSSCOMPILING_EMULATOR} DIRECTORY)
    find_program(VELTRUM_WINESERVER NAMES wineserver PATHS ${wine_folder} /usr/lib/wine REQUIRED)
    add_test(NAME wine_prefix COMMAND sh -c
        "'${VELTRUM_WINESERVER}' -p </dev/null >/dev/null 2>&1 & '${CMAKE_CROSSCOMPILING_EMULATOR}' wineboot --init </dev/null >/dev/null 2>&1")
    set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP emulator TIMEOUT 300)
    add_test(NAME wine_server_stop COMMAND ${VELTRUM_WINESERVER} -k)
    set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP emulator)
    add_subdirectory(tests/calc)
    add_subdirectory(tests/numtext)
    add_subdirectory(tests/drawing)
    add_subdirectory(tests/report)
endif()
add_subdirectory(tests/crossplatform)

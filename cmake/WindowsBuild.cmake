# The Windows build, cross-built with MinGW-w64: Veltrum.exe on the Win32 backend of the platform, with the same
# calculation, checks, number texts, sheet and drawing as on Linux, and their unit tests, run under Wine.
enable_language(RC)
# The resource scripts are UTF-8.
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")

# nlohmann/json is header-only: Debian's headers serve the cross compiler too, through a folder that holds
# only them (the whole of /usr/include would bring the Linux C library's headers).
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/thirdparty)
file(CREATE_LINK /usr/include/nlohmann ${PROJECT_BINARY_DIR}/thirdparty/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/thirdparty)

# The released executables carry no symbols or debugging sections (MinGW's static libraries bring some):
# what is installed is what runs.
add_link_options($<$<CONFIG:Release>:-s>)

# zlib for the PDF's streams: MinGW's static library (libz-mingw-w64-dev), so the executables need no zlib1.dll.
set(ZLIB_USE_STATIC_LIBS ON)

veltrum_add_layers()
include(cmake/WindowsPackage.cmake)
add_subdirectory(bench/windows)

if(VELTRUM_BUILD_TESTS)
    enable_testing()
    # GoogleTest from Debian's sources, built with the cross compiler.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    include(cmake/Testing.cmake)
    # One Wine prefix for the run, made before the first test needs it, and one Wine server that the tests share,
    # stopped after the last test.
    get_filename_component(wine_folder ${CMAKE_CROSSCOMPILING_EMULATOR} DIRECTORY)
    find_program(VELTRUM_WINESERVER NAMES wineserver PATHS ${wine_folder} /usr/lib/wine REQUIRED)
    add_test(NAME wine_prefix COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/shared_wine_prefix.sh ${VELTRUM_WINESERVER}
        ${CMAKE_CROSSCOMPILING_EMULATOR})
    set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP emulator TIMEOUT 300)
    # wineserver -k fails when no server is running: either way none is left.
    add_test(NAME wine_server_stop COMMAND sh -c "'${VELTRUM_WINESERVER}' -k 2>/dev/null || true")
    set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP emulator)
    add_subdirectory(tests/math)
    add_subdirectory(tests/calc)
    add_subdirectory(tests/text)
    add_subdirectory(tests/design)
    add_subdirectory(tests/drawing)
    add_subdirectory(tests/files)
    add_subdirectory(tests/study)
    add_subdirectory(tests/chart)
    add_subdirectory(tests/fonts)
    add_subdirectory(tests/pages)
    add_subdirectory(tests/report)
    add_subdirectory(tests/windows)
endif()
add_subdirectory(tests/crossplatform)

# A test that the sources follow .clang-format: clang-format in dry-run mode, every file of the project's own.
# Under CI a missing clang-format is an error, not a test that quietly goes missing.
find_program(CLANG_FORMAT clang-format)
if(NOT CLANG_FORMAT AND DEFINED ENV{CI})
    message(FATAL_ERROR "clang-format is not installed, so the source-format test cannot run: "
        "bash scripts/install-deps.sh test installs it")
endif()
if(CLANG_FORMAT)
    file(GLOB_RECURSE VELTRUM_FORMATTED_SOURCES CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/text/*.h ${PROJECT_SOURCE_DIR}/text/*.cpp
        ${PROJECT_SOURCE_DIR}/math/*.h ${PROJECT_SOURCE_DIR}/math/*.cpp
        ${PROJECT_SOURCE_DIR}/calc/*.h ${PROJECT_SOURCE_DIR}/calc/*.cpp
        ${PROJECT_SOURCE_DIR}/design/*.h ${PROJECT_SOURCE_DIR}/design/*.cpp
        ${PROJECT_SOURCE_DIR}/report/*.h ${PROJECT_SOURCE_DIR}/report/*.cpp
        ${PROJECT_SOURCE_DIR}/drawing/*.h ${PROJECT_SOURCE_DIR}/drawing/*.cpp
        ${PROJECT_SOURCE_DIR}/ui/*.h ${PROJECT_SOURCE_DIR}/ui/*.cpp
        ${PROJECT_SOURCE_DIR}/fonts/*.h ${PROJECT_SOURCE_DIR}/fonts/*.cpp
        ${PROJECT_SOURCE_DIR}/pages/*.h ${PROJECT_SOURCE_DIR}/pages/*.cpp
        ${PROJECT_SOURCE_DIR}/files/*.h ${PROJECT_SOURCE_DIR}/files/*.cpp
        ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/app/*.cpp
        ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/platform/*.cpp
        ${PROJECT_SOURCE_DIR}/tools/*.h ${PROJECT_SOURCE_DIR}/tools/*.cpp
        ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp)
    add_test(NAME source_format COMMAND ${CLANG_FORMAT} --dry-run --Werror ${VELTRUM_FORMATTED_SOURCES})
    set_tests_properties(source_format PROPERTIES LABELS lint)
endif()

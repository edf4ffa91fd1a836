# A GoogleTest executable as CTest tests: each test case on its own on the build machine; on a cross build,
# whose tests run under an emulator (Wine) that takes a moment to start, the executable as one test.
include(GoogleTest)
function(veltrum_add_gtest target)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES LABELS unit FIXTURES_REQUIRED emulator)
    else()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS unit)
    endif()
endfunction()

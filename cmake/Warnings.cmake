# Strict warnings for the project's own targets; third-party headers (Qt, GoogleTest) come in as system headers.
function(veltrum_strict_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wdouble-promotion
        -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
    if(VELTRUM_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Coverage feedback for the fuzzers in a library whose code they read, in the fuzzing build only; the runtime
# comes with the sanitizers.
function(veltrum_fuzzed_library target)
    if(VELTRUM_BUILD_FUZZERS)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

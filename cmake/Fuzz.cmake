# Fuzzing. With MJTABLE_FUZZ on (clang only), the code that reads outside bytes is compiled with
# libFuzzer's coverage and the address and undefined-behaviour sanitizers, and tests/fuzz/ builds
# libFuzzer programs; scripts/fuzz makes such a build in its own folder and runs them. In a normal
# build tests/fuzz/ builds a replay program per target that runs its seeds and regression inputs
# as a test.
option(MJTABLE_FUZZ "Build the libFuzzer targets of tests/fuzz (clang, sanitizers)" OFF)

if(MJTABLE_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "MJTABLE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

set(MJ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)

# Instruments a library for fuzzing (a no-op in normal builds). Whatever links it links the
# sanitizers' run-time too.
function(mj_fuzz_instrument target)
  if(MJTABLE_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link ${MJ_SANITIZERS}
                                             -fno-omit-frame-pointer)
    target_link_options(${target} INTERFACE ${MJ_SANITIZERS})
  endif()
endfunction()

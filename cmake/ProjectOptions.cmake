# The project's build options, declared once, and the compiler settings
# every target of the project shares.
include(FeatureSummary)

option(IPV4_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(IPV4_FUZZ "Build only the core and its libFuzzer targets (needs clang)" OFF)
option(IPV4_BENCHMARKS "Build the benchmarks (never part of the test suite)" OFF)
add_feature_info(IPV4_SANITIZE IPV4_SANITIZE "the whole build and its tests under ASan and UBSan")
add_feature_info(IPV4_FUZZ IPV4_FUZZ "the core library and its fuzz targets, instrumented for libFuzzer")
add_feature_info(IPV4_BENCHMARKS IPV4_BENCHMARKS "the benchmark driver and its start-up probes")

add_library(project_options INTERFACE)
target_compile_features(project_options INTERFACE cxx_std_20)
target_compile_definitions(project_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic)
endif()

if(IPV4_SANITIZE)
    target_compile_options(project_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# A fuzz build compiles the core and the fuzz targets only, so the coverage
# hooks and sanitizers land exactly on the code the fuzzers exercise. Only
# the fuzz executables link libFuzzer's main(), through fuzz_options.
add_library(fuzz_options INTERFACE)
if(IPV4_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "IPV4_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
    endif()
    target_compile_options(project_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
    target_link_options(fuzz_options INTERFACE -fsanitize=fuzzer)
endif()

# Compiler settings shared by every target of the project.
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

option(IPV4_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(IPV4_SANITIZE)
    target_compile_options(project_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# libFuzzer comes with clang only. Every target gets the coverage hooks and
# both sanitizers; only the fuzz executables link libFuzzer's main(), through
# fuzz_options.
option(IPV4_FUZZ "Build the libFuzzer targets" OFF)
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

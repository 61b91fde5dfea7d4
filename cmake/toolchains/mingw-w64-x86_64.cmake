# Cross-compiles for 64-bit Windows with Debian's mingw-w64 toolchain, the
# variant with POSIX threads (std::thread and friends need it). Used for the
# minimal Qt of scripts/windows.sh and for the project built against it.
#
# The Qt for Windows comes in through IPV4_WINDOWS_QT (its install prefix):
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
#       -DIPV4_WINDOWS_QT=/path/to/qt -DQT_HOST_PATH=/usr ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Try-compiles see the same Qt prefix as the project.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES IPV4_WINDOWS_QT)

# Libraries, headers and CMake packages come from the mingw sysroot and the
# Windows Qt only, never from the Linux host; programs (moc, rcc, ninja)
# come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
if(IPV4_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${IPV4_WINDOWS_QT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

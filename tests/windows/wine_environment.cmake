# The cross-built test programs run under Wine (tests/windows/wine_run.sh),
# in the build's Wine prefix (made by scripts/windows.sh), with the Qt and
# MinGW DLLs found where the build took them from.
find_program(WINE wine)
if(NOT WINE)
    message(WARNING "wine not found: scripts/windows.sh installs it; the tests cannot run without it")
endif()
string(REPLACE ";" ":" ipv4_wine_dll_path "${IPV4_WINDOWS_DLL_PATH}")
set(CMAKE_CROSSCOMPILING_EMULATOR
    bash ${CMAKE_CURRENT_LIST_DIR}/wine_run.sh ${PROJECT_BINARY_DIR}/wine ${ipv4_wine_dll_path})

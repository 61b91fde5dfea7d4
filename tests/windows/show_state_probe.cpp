// Writes how it was asked to show its window (the STARTUPINFO's
// STARTF_USESHOWWINDOW flag and wShowWindow) into the file named by its
// argument, so a test can tell what a program started by the shell gets.
#include <cstdio>
#include <windows.h>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    // Written beside the final name, then renamed: the reader never sees half.
    char part[MAX_PATH];
    std::snprintf(part, sizeof part, "%s.part", argv[1]);
    FILE* file = std::fopen(part, "w");
    if (!file)
        return 1;
    std::fprintf(file, "%d %u", (startup.dwFlags & STARTF_USESHOWWINDOW) ? 1 : 0,
        static_cast<unsigned>(startup.wShowWindow));
    std::fclose(file);
    return MoveFileExA(part, argv[1], MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}

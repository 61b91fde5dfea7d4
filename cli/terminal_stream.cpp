#include "cli/terminal_stream.h"

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace netcalc::cli {
namespace {

constexpr qsizetype buffer_size = 64 * 1024;

} // namespace

#ifdef Q_OS_WIN

void attach_standard_streams()
{
    const auto missing = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    if (!missing(STD_OUTPUT_HANDLE) && !missing(STD_ERROR_HANDLE))
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The console's own buffers for the streams nobody redirected.
    const auto open_console = [](const wchar_t* name, DWORD access) {
        return CreateFileW(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    };
    if (missing(STD_OUTPUT_HANDLE))
        SetStdHandle(STD_OUTPUT_HANDLE, open_console(L"CONOUT$", GENERIC_READ | GENERIC_WRITE));
    if (missing(STD_ERROR_HANDLE))
        SetStdHandle(STD_ERROR_HANDLE, open_console(L"CONOUT$", GENERIC_READ | GENERIC_WRITE));
    if (missing(STD_INPUT_HANDLE))
        SetStdHandle(STD_INPUT_HANDLE, open_console(L"CONIN$", GENERIC_READ | GENERIC_WRITE));
}

bool standard_input_is_terminal()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE)
        return true;
    DWORD mode = 0;
    return GetFileType(input) == FILE_TYPE_CHAR || GetConsoleMode(input, &mode);
}

bool standard_input_ready()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    const DWORD type = GetFileType(input);
    if (type == FILE_TYPE_DISK)
        return true;
    if (type != FILE_TYPE_PIPE)
        return false; // a console: the next line is the user's to type
    DWORD available = 0;
    // A broken pipe is its end: reading it waits for nothing.
    return !PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr) || available > 0;
}

std::size_t read_standard_input(char* bytes, std::size_t size)
{
    DWORD read = 0;
    if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), bytes, DWORD(size), &read, nullptr))
        return 0;
    return read;
}

TerminalStream::TerminalStream(Which which) : m_which(which)
{
    m_buffer.reserve(buffer_size);
    m_handle = GetStdHandle(which == Which::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    m_console = m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE && GetConsoleMode(m_handle, &mode);
}

void TerminalStream::write_out(const char* bytes, std::size_t size)
{
    if (size == 0)
        return;
    if (m_handle == nullptr || m_handle == INVALID_HANDLE_VALUE) {
        m_failure = EBADF;
        return;
    }
    if (m_console) {
        // The buffer ends on a whole line, so no character is split here.
        const QString text = QString::fromUtf8(bytes, qsizetype(size));
        DWORD written = 0;
        WriteConsoleW(m_handle, text.utf16(), DWORD(text.size()), &written, nullptr);
        return;
    }
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(m_handle, bytes, DWORD(size), &written, nullptr) || written == 0) {
            m_failure = GetLastError() == ERROR_DISK_FULL || GetLastError() == ERROR_HANDLE_DISK_FULL ? ENOSPC : EIO;
            return;
        }
        bytes += written;
        size -= written;
    }
}

#else

void attach_standard_streams() {}

bool standard_input_is_terminal()
{
    return isatty(STDIN_FILENO) == 1;
}

bool standard_input_ready()
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) != 0; // an error is no reason to wait either
}

std::size_t read_standard_input(char* bytes, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, bytes, size);
        if (got >= 0)
            return std::size_t(got);
        if (errno != EINTR)
            return 0;
    }
}

TerminalStream::TerminalStream(Which which) : m_which(which)
{
    m_buffer.reserve(buffer_size);
}

void TerminalStream::write_out(const char* bytes, std::size_t size)
{
    const int descriptor = m_which == Which::output ? STDOUT_FILENO : STDERR_FILENO;
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_failure = written < 0 ? errno : EIO;
            return;
        }
        bytes += written;
        size -= std::size_t(written);
    }
}

#endif

TerminalStream::~TerminalStream()
{
    flush();
}

void TerminalStream::write(const char* bytes, std::size_t size)
{
    if (m_failure != 0)
        return;
    m_buffer.append(bytes, qsizetype(size));
    if (m_buffer.size() < buffer_size)
        return;
    // Only whole characters leave the buffer, so a console gets them whole;
    // a character cut by this write waits for the rest of its bytes.
    qsizetype whole = m_buffer.size();
    qsizetype lead = whole;
    while (lead > 0 && (uchar(m_buffer[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead > 0 && uchar(m_buffer[lead - 1]) >= 0xC0) {
        const uchar first = uchar(m_buffer[lead - 1]);
        const qsizetype length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
        if (lead - 1 + length > whole)
            whole = lead - 1;
    }
    write_out(m_buffer.constData(), std::size_t(whole));
    m_buffer.remove(0, whole);
}

void TerminalStream::flush()
{
    if (m_failure == 0)
        write_out(m_buffer.constData(), std::size_t(m_buffer.size()));
    m_buffer.resize(0); // keeps the capacity
}

} // namespace netcalc::cli

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstddef>

namespace netcalc::cli {

// A buffered writer to the standard output or error. Its bytes are UTF-8;
// on Windows a stream that is a console gets the text as wide characters
// instead (WriteConsoleW), because the console's code page is rarely
// UTF-8, while a pipe or a file gets the UTF-8 bytes.
class TerminalStream
{
public:
    enum class Which { output, error };
    explicit TerminalStream(Which which);
    ~TerminalStream();
    TerminalStream(const TerminalStream&) = delete;
    TerminalStream& operator=(const TerminalStream&) = delete;

    // Appends UTF-8 bytes; written out once the buffer is full, at flush()
    // and when the stream is destroyed.
    void write(const char* bytes, std::size_t size);
    void write(const QByteArray& bytes) { write(bytes.constData(), std::size_t(bytes.size())); }
    void write(QStringView text) { write(text.toUtf8()); }

    // Writes everything buffered so far.
    void flush();

    // The errno of the first write that failed (ENOSPC on a full disk,
    // EBADF on a closed stream); 0 while every write went out. After a
    // failure the rest is dropped.
    int failure() const { return m_failure; }

private:
    void write_out(const char* bytes, std::size_t size);

    Which m_which;
    QByteArray m_buffer;
    int m_failure = 0;
    [[maybe_unused]] bool m_console = false; // on Windows only
    [[maybe_unused]] void* m_handle = nullptr; // on Windows only
};

// Prepares the process's standard streams for a subcommand. A Windows GUI
// program has none when started from a console: it attaches to the
// parent's console then (standard handles inherited from a pipe or a file
// are kept). Elsewhere it does nothing.
void attach_standard_streams();

// True when the standard input is a terminal (a console on Windows), or is
// missing: no batch is read from it then.
bool standard_input_is_terminal();

// True when reading the standard input would not wait: bytes or its end
// are there, or it is a file.
bool standard_input_ready();

// Reads up to `size` bytes of the standard input; 0 at its end or on an
// error.
std::size_t read_standard_input(char* bytes, std::size_t size);

} // namespace netcalc::cli

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

namespace netcalc::cli {

// Writes one JSON object onto a byte buffer, keys in the order they are
// written, without blanks. A batch writes a million of them, so it appends
// to one buffer that keeps its capacity instead of building a document.
// Keys are the caller's ASCII snake_case; texts are escaped as JSON needs.
class JsonWriter
{
public:
    explicit JsonWriter(QByteArray& out) : m_out(out) {}

    void begin_object(QStringView key = {}); // no key at the top or inside an array
    void end_object();
    void begin_array(QStringView key = {}); // no key inside an array
    void end_array();

    void key(QStringView key);
    void text(QStringView key, QStringView value);
    void text_or_null(QStringView key, const std::optional<QString>& value);
    void number(QStringView key, std::int64_t value);
    void number_or_null(QStringView key, std::optional<std::int64_t> value);
    void null(QStringView key);
    void boolean(QStringView key, bool value);
    // An array of texts under `key`.
    void texts(QStringView key, std::span<const QString> values);

    // Inside an array: one element.
    void text_element(QStringView value);
    void number_element(std::int64_t value);

private:
    void separate();
    void append_text(QStringView value);
    void append_number(std::int64_t value);

    QByteArray& m_out;
    bool m_first = true; // nothing written yet at this depth
};

} // namespace netcalc::cli

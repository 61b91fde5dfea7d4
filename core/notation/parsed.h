#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace netcalc::notation {

// Why a reader refused its text, in Chinese, for the user: what a reader
// returns in place of a value (`return refused(u"…"_s);`).
struct Refusal
{
    QString reason;
};

inline Refusal refused(QString reason) { return {std::move(reason)}; }

// What every reader of the user's text gives: a value, or the reason there
// is none. A reader returns its value or a Refusal; its caller asks ok()
// (or tests it as a bool) and then takes value() or reason(). Asking for
// the side that is not there is a programming error (std::bad_variant_access).
template <class T>
class Parsed
{
public:
    Parsed(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Parsed(Refusal refusal) : state_(std::in_place_index<1>, std::move(refusal)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    const QString& reason() const { return std::get<1>(state_).reason; }

private:
    std::variant<T, Refusal> state_;
};

} // namespace netcalc::notation

/*
 * Offers a logger that turns a format string and arguments into one line and hands it to a
 * replaceable sink. The templates only pack their arguments; formatting happens in a single
 * function that is not a template. Every severity is formatted and passed on, so filtering is up
 * to the sink.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine {

enum class Severity { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(Severity, const std::string& line)>;

    explicit Log(Sink sink = standardError()) : sink_(std::move(sink)) {}

    /// Time-stamped lines of `Info` and above. It may be written from several threads.
    static Sink standardError();

    template <class... Args>
    void debug(fmt::format_string<Args...> text, Args&&... args) const {
        write(Severity::Debug, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    void info(fmt::format_string<Args...> text, Args&&... args) const {
        write(Severity::Info, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    void warn(fmt::format_string<Args...> text, Args&&... args) const {
        write(Severity::Warning, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    void error(fmt::format_string<Args...> text, Args&&... args) const {
        write(Severity::Error, text, fmt::make_format_args(args...));
    }

private:
    // `args` only refers to the caller's values, so the text must be formatted before this
    // returns.
    void write(Severity severity, fmt::string_view text, fmt::format_args args) const;

    Sink sink_;
};

} // namespace engine

#pragma once

#include <string>

namespace engine {

struct CalendarTime {
    int year = 0, month = 0, day = 0;
    double secondsSinceMidnight = 0;

    auto operator<=>(const CalendarTime&) const = default;
};

/// What the operating system offers beside window, sound and network. Every runtime is provided with one.
class Handset {
public:
    virtual ~Handset() = default;

    virtual std::string clipboard() = 0;
    virtual void setClipboard(const std::string& text) = 0;
    virtual void openLink(const std::string& address) = 0;
    /// Its name in English, such as "German"; empty when it is not known.
    virtual std::string language() = 0;
    virtual CalendarTime localTime() = 0;
    virtual int refreshRate() = 0;
};

} // namespace engine

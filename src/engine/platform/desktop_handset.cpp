/*
 * Answers the game's questions to the device with SDL and the C++ clock. Strings and lists that
 * SDL allocates are held by `owned` until they have been copied or compared. Where SDL has no
 * answer, a method falls back to an empty string or a usual value instead of failing.
 */
#include "engine/platform/desktop_handset.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace engine {
namespace {

/// For displays that do not tell theirs.
constexpr int kUsualRefreshRate = 60;

// A language that is not listed here is reported as an empty string.
constexpr std::pair<std::string_view, const char*> kLanguageNames[] = {
    {"ar", "Arabic"},   {"de", "German"},  {"en", "English"},    {"es", "Spanish"},    {"fr", "French"},
    {"hi", "Hindi"},    {"it", "Italian"}, {"id", "Indonesian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"ro", "Romanian"}, {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},    {"th", "Thai"},
    {"tr", "Turkish"},  {"zh", "Chinese"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

// The pointer may be null, for which no deleter runs.
template <class T>
auto owned(T* allocatedBySdl) {
    return std::unique_ptr<T, void (*)(void*)>(allocatedBySdl, SDL_free);
}

} // namespace

std::string DesktopHandset::clipboard() {
    const auto text = owned(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void DesktopHandset::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopHandset::openLink(const std::string& address) {
    // An address may come from a server, and the desktop would just as well open a file or start a program.
    if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:"))
        SDL_OpenURL(address.c_str());
}

std::string DesktopHandset::language() {
    const auto preferred = owned(SDL_GetPreferredLocales());
    // SDL ends the list with an entry that has no language, so an empty list stops here. Only the
    // first choice counts, and its country is ignored.
    if (!preferred || !preferred->language) return "";
    for (const auto& [code, name] : kLanguageNames)
        if (code == preferred->language) return name;
    return "";
}

CalendarTime DesktopHandset::localTime() {
    using namespace std::chrono;
    // Date, time and fraction all come from this one reading, so they cannot straddle a second.
    const auto now = system_clock::now();
    const auto wholeSeconds = floor<seconds>(now);
    const std::time_t stamp = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&stamp, &local);
    // At 01:02:03.25 this is 3600 + 120 + 3 + 0.25 = 3723.25.
    const duration<double> sinceMidnight =
        hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec) + (now - wholeSeconds);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, sinceMidnight.count()};
}

int DesktopHandset::refreshRate() {
    // Zeroed, so that a failed query ends in the usual rate.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

} // namespace engine

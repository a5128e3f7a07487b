#pragma once

#include "engine/core/log.h"
#include "engine/core/signal.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Runtime;

/// The current language and the texts of every language, by key. The key is the English text.
class Translations {
public:
    static constexpr std::string_view kEnglish = "English";

    explicit Translations(Runtime& runtime);
    ~Translations();

    /// Raised whenever the language is set.
    Signal<> changed;

    /// A comma-separated sheet: a header of a key column and the languages' names, then one line a key.
    /// It is parsed on first use.
    void addSheet(std::string name, std::string text);
    /// Unless the sheets are read already, reads them and makes English the current language.
    void read();

    const std::string& language() const { return language_; }
    void setLanguage(std::string language);

    /// Falls back, with a warning, to the English text and then to the key. Throws when no sheet has a
    /// column for the current language.
    std::string Localize(std::string_view key);

private:
    struct Tables;

    void readSheet(const std::string& name, std::string text);

    const Log& log_;
    std::unique_ptr<Tables> tables_;
    std::string language_{kEnglish};
};

} // namespace engine

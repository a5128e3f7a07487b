#pragma once

#include "engine/text/translations.h"
#include "engine/ui/controls.h"
#include "game/common/event.h"

namespace game {
using namespace engine;

struct LanguageConstants {
    struct Language {
        /// The heading of its column in the sheets, and the value that is stored.
        std::string_view name;
        std::string_view nativeName;
        /// Whether text in the world is shown in it; otherwise that stays English.
        bool isFontSupported;
    };

    /// In the order of the drop-down.
    static constexpr Language LanguagesNativeNames[] = {
        {"English", "English", true},
        {"German", "Deutsch", true},
        {"French", "Français", true},
        {"Portuguese", "Português", true},
        {"Spanish", "Español", true},
        {"Russian", "Русский", true},
        {"Polish", "Polski", true},
        {"Ukrainian", "Українська", true},
        {"Italian", "Italiano", true},
        {"Turkish", "Türkçe", true},
        {"Urdu", "اردو", false},
        {"Vietnamese", "Tiếng Việt", true},
        {"Indonesian", "Bahasa Indonesia", true},
        {"Philippines", "Filipino", true},
        {"Chinese", "中文", false},
        {"Korean", "한국어", false},
        {"Hindi", "हिन्दी", false},
        {"Arabic", "العربية", false},
        {"Japanese", "日本語", false},
        {"Bengali", "বাংলা", false},
        {"Persian", "فارسی", false},
        {"Thai", "ไทย", false},
        {"Romanian", "română", true},
    };

    /// The device languages that a first run takes over.
    static constexpr std::string_view SytemLanguages[] = {
        "English",   "German",  "French",   "Portuguese", "Spanish",    "Russian", "Polish",
        "Ukrainian", "Italian", "Turkish",  "Vietnamese", "Indonesian", "Chinese", "Korean",
        "Hindi",     "Arabic",  "Japanese", "Thai",       "Romanian"};

    static bool fontSupportedLanguages(std::string_view language);
    /// The translation for text in the world.
    static std::string GetSuportedLocalization(Runtime& runtime, std::string_view key);
};

/// The text of `key` in the current language.
std::string Localize(Runtime& runtime, std::string_view key);

/// Translates its object's texts when it starts. Any of the three targets may be unset.
class LocalizedText : public Component {
public:
    bool subscribeToUpdate = false;
    Ref<Text> legacyText;
    Ref<WorldText> meshText;
    Ref<Event> eventToLocalize;
    std::string localizationKey;

    void Localize();

private:
    void onStart() override;
};

/// Fills its drop-down with the languages, and switches to the one that is picked.
class LanguageSelectDropdown : public Component {
public:
    Ref<Dropdown> dropdown;

    void OnValueChanged();

private:
    void onStart() override;
};

/// On a first run, stores the device's language for the next scene to apply.
class AutoLanguageSelect : public Component {
    void onStart() override;
};

} // namespace game

/*
 * Translates texts and lets the player choose the language. The stored setting holds a language's
 * English name, while the drop-down shows native names in the same order, so a position in the
 * table serves both. A pick is stored and then handed to the translations, whose change signal
 * updates the drop-downs and the subscribed texts.
 */
#include "game/common/localization.h"

#include "engine/scene/handset.h"
#include "game/common/constants.h"

#include <algorithm>

namespace game {
namespace {

constexpr auto& kLanguages = LanguageConstants::LanguagesNativeNames;

/// Its place in the table; that of English for an unknown name.
int indexOf(std::string_view language) {
    const auto* found = std::ranges::find(kLanguages, language, &LanguageConstants::Language::name);
    // "German" gives 1; an empty or unknown name gives 0, the place of English.
    return found == std::end(kLanguages) ? 0 : int(found - kLanguages);
}

} // namespace

bool LanguageConstants::fontSupportedLanguages(std::string_view language) {
    return kLanguages[indexOf(language)].isFontSupported;
}

// Where the font lacks the language, the key itself is returned as the text to show.
std::string LanguageConstants::GetSuportedLocalization(Runtime& runtime, std::string_view key) {
    return fontSupportedLanguages(runtime.shared<Translations>().language()) ? Localize(runtime, key)
                                                                             : std::string(key);
}

std::string Localize(Runtime& runtime, std::string_view key) {
    return runtime.shared<Translations>().Localize(key);
}

void LocalizedText::onStart() {
    if (subscribeToUpdate)
        shared<Translations>().changed.connect(*this, [this] { guarded([this] { Localize(); }); });
    Localize();
}

void LocalizedText::Localize() {
    // The `game::` is needed, because the member of the same name hides the free function.
    const std::string translation = game::Localize(runtime(), localizationKey);
    if (legacyText) legacyText->text = translation;
    if (eventToLocalize) eventToLocalize->Discription = translation;
    // Looked up separately, as text in the world can differ from the translation used above.
    if (meshText) meshText->text = LanguageConstants::GetSuportedLocalization(runtime(), localizationKey);
}

void LanguageSelectDropdown::onStart() {
    std::vector<std::string> names;
    for (const auto& language : kLanguages) names.emplace_back(language.nativeName);
    dropdown->setOptions(std::move(names));
    const auto showStored = [this] { dropdown->show(indexOf(stored().text(Constants::LanguageKey))); };
    showStored();
    // The menu has two of these, and each follows the other.
    shared<Translations>().changed.connect(*this, showStored);
    // Connected after the stored choice is first shown, so filling the list does not count as a
    // pick.
    dropdown->changed.connect(*this, [this](int) { OnValueChanged(); });
}

void LanguageSelectDropdown::OnValueChanged() {
    const std::string language(kLanguages[dropdown->value()].name);
    // Stored before the switch, because the drop-downs read this setting when the change is
    // signalled.
    stored().setText(Constants::LanguageKey, language);
    shared<Translations>().setLanguage(language);
}

void AutoLanguageSelect::onStart() {
    // A language already stored is kept.
    if (!stored().text(Constants::LanguageKey).empty()) return;
    const std::string language = runtime().device<Handset>()->language();
    // Checked against the shorter list: a device set to Urdu gets English, though Urdu can be
    // picked by hand.
    const bool isKnown = std::ranges::count(LanguageConstants::SytemLanguages, language) > 0;
    stored().setText(Constants::LanguageKey, isKnown ? language : std::string(Constants::DefaultLanguage));
}

} // namespace game

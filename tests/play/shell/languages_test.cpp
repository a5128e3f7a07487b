/*
 * Checks the translations from the sheets up to the screen. The first test reads the raw sheets
 * and shapes each cell with the fonts, and the second gathers the keys that the game's content
 * uses and looks each up in each language. The last two play on phones whose language was picked
 * in the menu, and want the translated text to be there and the English one to be gone. That pair
 * of checks matters, because a text that fell back to English would otherwise pass unnoticed.
 */
#include "content/avatar/player.h"
#include "content/catalog.h"
#include "content/items/item_list.h"
#include "content/monsters/monsters.h"
#include "content/rooms/facility.h"
#include "content/ship/ship.h"
#include "engine/formats/csv.h"
#include "engine/text/fonts.h"
#include "game/common/localization.h"
#include "game/items/scan_mark.h"
#include "rig/crew.h"

#include <set>

namespace {
using namespace rig;
using namespace game;

/// The characters of a text that no font of the system can draw.
std::u32string undrawable(Fonts& fonts, const std::string& text, Typeface typeface) {
    // Glyph index 0 is what a font gives for a character that it lacks. The test against the
    // paragraph's length keeps the lookup in range for a glyph that stands for no character of it.
    std::u32string missing;
    for (const Paragraph& paragraph : fonts.shape(text, typeface))
        for (const ShapedGlyph& glyph : paragraph.glyphs)
            if (glyph.id.index == 0 && glyph.character < paragraph.characters.size())
                missing += paragraph.characters[glyph.character];
    return missing;
}

TEST(Sheets, FillEveryCellWithLettersThatTheFontsHave) {
    Fonts fonts;
    for (const auto& [name, text] : content::translationSheets()) {
        const auto rows = parseCsv(text);
        // The first row is read next, so an empty sheet has to end the test here.
        ASSERT_FALSE(rows.empty()) << name;
        const CsvRow& languages = rows.front();
        // The header has one column more than there are languages, since the first column holds
        // the keys.
        EXPECT_EQ(languages.size(), std::size(LanguageConstants::LanguagesNativeNames) + 1) << name;
        for (const CsvRow& row : rows) {
            // A row of another length ends the test, as the loop below uses its column numbers to
            // index the header too.
            ASSERT_EQ(row.size(), languages.size()) << name << ": " << row.front();
            for (std::size_t column = 1; column < row.size(); ++column) {
                EXPECT_FALSE(row[column].empty())
                    << name << ": " << row.front() << " in " << languages[column];
                // The two faces are checked apart, since a letter present in one may be lacking in
                // the other.
                for (const Typeface typeface : {Typeface::Regular, Typeface::Bold})
                    EXPECT_TRUE(undrawable(fonts, row[column], typeface).empty())
                        << name << ": " << row[column] << " in " << languages[column];
            }
        }
    }
}

/// Every key of the scenes' and templates' texts, prompts and scan marks.
std::set<std::string> keysOfTheGame(Runtime& runtime) {
    std::vector<Template> everything = runtime.scenes().definitions();
    for (const auto& more :
         {content::itemTemplates(), content::facilityTemplates(), content::monsterTemplates()})
        everything.insert(everything.end(), more.begin(), more.end());
    everything.push_back(content::templates::player);
    everything.push_back(content::templates::ship);

    std::set<std::string> keys;
    for (const Template& recipe : everything) {
        // An empty template has nothing to build a prototype from.
        if (!recipe) continue;
        const Object& built = runtime.world().prototype(recipe);
        // Hidden objects are included, as panels and prompts that start out inactive hold texts as
        // well.
        for (const LocalizedText* text : built.allInChildren<LocalizedText>(Inactive::Include))
            keys.insert(text->localizationKey);
        for (const LocalizedScanMark* mark : built.allInChildren<LocalizedScanMark>(Inactive::Include))
            for (const std::string& key : mark->localizationKeys)
                if (!key.empty()) keys.insert(key);
    }
    return keys;
}

TEST(Sheets, HoldEveryTextOfEverySceneAndTemplateInEveryLanguage) {
    TestRuntime runtime;
    content::installGame(runtime);
    // This has to be set before the first lookup, or a missing text would be logged without
    // failing.
    runtime.logged.untranslatedFails = true;
    const std::set<std::string> keys = keysOfTheGame(runtime);
    // The loop below would pass with no keys at all, so a collection that finds too little must
    // fail here.
    EXPECT_GT(keys.size(), 150u);
    // The runtime's log fails this test for each text that a language lacks.
    for (const auto& language : LanguageConstants::LanguagesNativeNames) {
        runtime.shared<Translations>().setLanguage(std::string(language.name));
        for (const std::string& key : keys) EXPECT_FALSE(Localize(runtime, key).empty()) << key;
    }
}

TEST(Languages, TheMenuAndTheHudFitOnSmallAndWideScreens) {
    // The choice covers long words, writing from right to left, joined letter forms and a script
    // without spaces between words.
    const std::pair<const char*, const char*> languages[] = {
        {"German", "Deutsch"}, {"Arabic", "العربية"}, {"Hindi", "हिन्दी"}, {"Japanese", "日本語"}};
    for (const auto& [language, nativeName] : languages)
        for (const Vec2& size : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
            // Four languages on two screen sizes make eight runs, each with a new phone so that
            // the language picked in one does not carry over.
            Crew crew(0);
            Phone& phone = crew.addPhone({});
            phone.shared<Input>().screenSize = size;
            phone.tap("OK").tap("language").tap(nativeName);
            crew.wait(0.3f);
            const std::string shot = fmt::format("{}-{}x{}", language, size.x, size.y);
            EXPECT_TRUE(phone.shows(Localize(phone, "Online play"))) << shot;
            EXPECT_FALSE(phone.shows("Online play")) << shot;
            // The picture is taken in the menu, and hosting then leads on to the HUD that the next
            // check reads.
            phone.picture("menu-" + shot).host();
            EXPECT_TRUE(phone.shows(Localize(phone, "joined the game!"))) << shot;
            phone.picture("hud-" + shot);
        }
}

TEST(Languages, AGuestWhoseHostVanishedIsToldInItsLanguage) {
    const std::pair<const char*, const char*> languages[] = {{"German", "Deutsch"},
                                                             {"Russian", "Русский"},
                                                             {"Japanese", "日本語"},
                                                             {"Bengali", "বাংলা"},
                                                             {"Urdu", "اردو"}};
    for (const auto& [language, nativeName] : languages) {
        Crew crew(1);
        Phone& guest = crew.addPhone();
        // The language is picked before joining, so that it is already in force when the link
        // breaks.
        guest.tap("OK").tap("language").tap(nativeName);
        guest.join();
        crew.switchOff(0);
        // The host goes silent without a farewell, so the guest learns of it just by its own
        // timeout; the two seconds are slack on top of that.
        crew.waitUntil([&] { return !guest.network().isClient(); }, kLinkTimeout + 2, "the end of the link");
        crew.wait(1);
        EXPECT_TRUE(guest.picture(fmt::format("host-vanished-{}", language))
                        .shows(Localize(guest, "The connection to the host was lost.")))
            << language;
        EXPECT_TRUE(guest.shows(Localize(guest, "Disconnected!"))) << language;
        EXPECT_FALSE(guest.shows("The connection to the host was lost.")) << language;
    }
}

} // namespace

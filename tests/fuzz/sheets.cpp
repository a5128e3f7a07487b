/*
 * Loads the input as a second translation sheet after a good one, and requires that the good
 * sheet's words survive and that a key it lacks still gives some text.
 */
#include "engine/scene/runtime.h"
#include "engine/text/translations.h"
#include "fuzz/fuzz.h"

void fuzz(engine::ByteView input) {
    using namespace engine;
    Runtime runtime({.logSink = [](Severity, const std::string&) {}});
    auto& translations = runtime.shared<Translations>();
    translations.addSheet("sound", "Key,English,German\nYes,Yes,Ja\n");
    translations.addSheet("fuzzed", std::string(textOf(input)));
    translations.setLanguage("German");
    require(translations.Localize("Yes") == "Ja" && !translations.Localize("Quit").empty());
}

/*
 * Looks up texts by key in the current language. Sheets are queued as raw text and parsed together
 * at the first lookup or choice of language, each language column filling a table of its own. A
 * text that is missing falls back to English and then to the key.
 */
#include "engine/text/translations.h"

#include "engine/formats/csv.h"
#include "engine/scene/runtime.h"

#include <set>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

// The search goes on behind the inserted text; otherwise a replacement that contains `from`, as
// all of those below do, would never end. `from` must not be empty.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Works on the raw sheet, so keys and language names are spaced too: "好（a）" becomes "好 （a） ".
std::string withSpacedMarks(std::string text) {
    for (const std::string mark : {"。", "、", "：", "！", "）"}) replaceAll(text, mark, mark + " ");
    replaceAll(text, "（", " （");
    return text;
}

} // namespace

struct Translations::Tables {
    using Column = std::unordered_map<std::string, std::string>;

    std::vector<std::pair<std::string, std::string>> unreadSheets;
    /// The keys are English, so that language needs no sheet.
    std::unordered_map<std::string, Column> byLanguage{{std::string(kEnglish), {}}};
    // Shared by all sheets, so a key repeated in another sheet is noticed as well.
    std::set<std::string> keys;
    /// Texts that are set every frame would flood the log.
    std::set<std::string> warnings;
};

Translations::Translations(Runtime& runtime) : log_(runtime.log()), tables_(std::make_unique<Tables>()) {}

Translations::~Translations() = default;

void Translations::addSheet(std::string name, std::string text) {
    tables_->unreadSheets.emplace_back(std::move(name), std::move(text));
}

// The queue is emptied before `setLanguage`, which calls `read` again and must find nothing to do.
// A sheet added later makes the next read choose English anew.
void Translations::read() {
    if (tables_->unreadSheets.empty()) return;
    for (auto& [name, text] : std::exchange(tables_->unreadSheets, {})) readSheet(name, std::move(text));
    setLanguage(std::string(kEnglish));
}

void Translations::readSheet(const std::string& name, std::string text) {
    const std::vector<CsvRow> rows = parseCsv(withSpacedMarks(std::move(text)));
    if (rows.empty()) return;
    const CsvRow& header = rows.front();
    // The set drops duplicates: two columns named French give 1 name against 2 columns. The check
    // comes before any table is touched.
    if (std::set(header.begin() + 1, header.end()).size() != header.size() - 1) {
        log_.error("The translation sheet {} names a language twice and is skipped", name);
        return;
    }
    std::vector<Tables::Column*> columns;
    // Creates the table even if it stays empty, which makes the language known to `Localize`.
    // Pointers to the elements of an `unordered_map` survive its growth.
    for (std::size_t i = 1; i < header.size(); ++i) columns.push_back(&tables_->byLanguage[header[i]]);
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        const std::string& key = row->front();
        if (key.empty()) continue;
        // The first row with a key wins.
        if (!tables_->keys.insert(key).second) {
            log_.error("The translation sheet {} repeats the key \"{}\"", name, key);
            continue;
        }
        // Cells beyond the header have no language and are ignored. Empty cells are not stored, so
        // `Localize` treats them as missing.
        for (std::size_t i = 1; i < std::min(row->size(), header.size()); ++i)
            if (!(*row)[i].empty()) columns[i - 1]->emplace(key, (*row)[i]);
    }
}

void Translations::setLanguage(std::string language) {
    // A later first use would otherwise undo this choice.
    read();
    // The name is not checked here; an unknown language makes the next `Localize` throw.
    language_ = std::move(language);
    changed();
}

std::string Translations::Localize(std::string_view key) {
    read();
    const auto column = tables_->byLanguage.find(language_);
    if (column == tables_->byLanguage.end()) throw std::runtime_error("Language not found: " + language_);
    const std::string wanted(key);
    if (const auto text = column->second.find(wanted); text != column->second.end()) return text->second;

    const std::string warning = fmt::format("Translation not found: {} ({}).", key, language_);
    // Logged once for each pair of key and language.
    if (tables_->warnings.insert(warning).second) log_.warn("{}", warning);
    const Tables::Column& english = tables_->byLanguage[std::string(kEnglish)];
    const auto text = english.find(wanted);
    return text == english.end() ? wanted : text->second;
}

} // namespace engine

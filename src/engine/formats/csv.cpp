/*
 * Splits CSV text into rows of trimmed cells. parseCsv loops over rows and cells, and takeCell
 * eats one cell off a view they share, stopping at the separator so that parseCsv can tell a
 * further cell from the end of a row.
 */
#include "engine/formats/csv.h"

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string trimmed(const std::string& cell) {
    const std::size_t first = cell.find_first_not_of(kBlanks);
    return first == cell.npos ? "" : cell.substr(first, cell.find_last_not_of(kBlanks) + 1 - first);
}

/// Takes one cell off the front of `text`, and leaves the comma or line break that ends it.
std::string takeCell(std::string_view& text) {
    std::string cell;
    bool quoted = false;
    for (; !text.empty(); text.remove_prefix(1)) {
        const char next = text.front();
        if (!quoted && (next == ',' || next == '\n')) break;
        // Tested before the lone quote, or a doubled one would close the cell: "a""b" gives a"b.
        if (quoted && text.starts_with("\"\"")) {
            cell += '"';
            text.remove_prefix(1);
        } else if (next == '"' && (quoted || trimmed(cell).empty())) {
            quoted = !quoted;
        } else if (!text.starts_with("\r\n")) {
            cell += next;
        }
    }
    return trimmed(cell);
}

} // namespace

std::vector<CsvRow> parseCsv(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<CsvRow> rows;
    while (!text.empty()) {
        CsvRow row;
        for (bool hasMore = true; hasMore;) {
            row.push_back(takeCell(text));
            // The text `a,` gives two cells, "a" and an empty one, because the comma promises
            // another cell even when nothing is left.
            hasMore = text.starts_with(',');
            if (!text.empty()) text.remove_prefix(1);
        }
        if (row.size() > 1 || !row.front().empty()) rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

using CsvRow = std::vector<std::string>;

/// A cell in double quotes may hold commas, line breaks and doubled quotes. Cells are trimmed, and empty
/// lines are left out.
std::vector<CsvRow> parseCsv(std::string_view text);

} // namespace engine

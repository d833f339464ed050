/*
 * Parses the tab-separated card-names table into a CardNamesTable. Blank lines and lines starting
 * with '#' are skipped, the first remaining line supplies the voice codes, and every later line
 * becomes a row whose cell count must match the header's. Parsing stops at the first bad line and
 * names its 1-based number in `error`.
 */
#include "card_names_table.h"

#include <sstream>

namespace vortel {

namespace {
// Splits on tabs and keeps empty fields between two tabs as "". A trailing tab adds no empty last
// cell, because getline fails at the end of the stream.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, '\t')) cells.push_back(cell);
  return cells;
}
}  // namespace

std::optional<CardNamesTable> ParseCardNamesTable(const std::string& text, std::string* error) {
  CardNamesTable table;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Dropping a trailing CR lets files with Windows line endings parse the same way.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells = Cells(line);
    // The header's first cell is a label and is dropped. If the header has only one cell,
    // voiceCodes stays empty and the next line is taken as the header again.
    if (table.voiceCodes.empty()) {
      table.voiceCodes.assign(cells.begin() + 1, cells.end());
      continue;
    }
    if (cells.size() != table.voiceCodes.size() + 1) {
      *error = "line " + std::to_string(number) + ": expected " + std::to_string(table.voiceCodes.size() + 1) +
               " cells, found " + std::to_string(cells.size());
      return std::nullopt;
    }
    for (const std::string& c : cells) {
      if (c.empty()) {
        *error = "line " + std::to_string(number) + ": empty cell";
        return std::nullopt;
      }
    }
    table.rows.push_back({cells[0], {cells.begin() + 1, cells.end()}});
  }
  if (table.voiceCodes.empty() || table.rows.empty()) {
    *error = "no table found";
    return std::nullopt;
  }
  return table;
}

}  // namespace vortel

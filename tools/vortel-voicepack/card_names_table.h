#pragma once
// The table of spoken card names (data/voice_card_names.tsv): a header row
// of voice codes, then one row per card: its name stem and the words in
// each language.

#include <optional>
#include <string>
#include <vector>

namespace vortel {

struct CardNamesTable {
  std::vector<std::string> voiceCodes;
  struct Row {
    std::string stem;                 // "Ch06"
    std::vector<std::string> words;   // one per voice code
  };
  std::vector<Row> rows;
};

// nullopt with `error` naming the line when a row is short or a cell empty.
std::optional<CardNamesTable> ParseCardNamesTable(const std::string& text, std::string* error);

}  // namespace vortel

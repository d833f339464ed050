#pragma once
// The table's words from the word tables, in the language the settings
// chose. The language follows the WordTable it reads.

#include "table_texts.h"
#include "word_table.h"

namespace vortel::app {

class WordTexts final : public table::TableTexts {
 public:
  explicit WordTexts(const WordTable& words) : words_(words) {}
  QString Text(table::TableText t) const override;
  QString ButtonCaption(Caption c) const override;

 private:
  const WordTable& words_;
};

}  // namespace vortel::app

#pragma once
// The body of a club request: name=value pairs joined with "&". The game
// sends two kinds: a percent-encoded form, and a string it joins itself
// without encoding. Both are read the same way, so only "%XX" with two hex
// digits is decoded, and a "+" stays a "+". Values stay code page 1251 bytes.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vortel::club {

class FormFields {
 public:
  static FormFields Parse(std::string_view body);

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // The first value given for `name`; empty when absent.
  std::string Value(std::string_view name) const;
  std::optional<std::string> Get(std::string_view name) const;
  size_t Size() const { return fields_.size(); }
  const std::vector<std::pair<std::string, std::string>>& All() const { return fields_; }

 private:
  const std::string* Find(std::string_view name) const;
  std::vector<std::pair<std::string, std::string>> fields_;
};

// "%XX" decoded where two hex digits follow; everything else as it is.
std::string PercentDecode(std::string_view text);

// A whole decimal number in int range ("-12" yes; "", "1x", " 1" no).
std::optional<int> ParseInt(std::string_view text);
// A finite real with a dot, as the game writes them.
std::optional<double> ParseReal(std::string_view text);

}  // namespace vortel::club

#pragma once
// Ratings and other reals as the record files store them: a decimal comma
// whatever the user's locale says.

#include <optional>
#include <string>
#include <string_view>

namespace vortel::records {

// Ratings never leave this range, so every rating text fits its field.
inline constexpr double kRatingLimit = 99.99;
double LimitRating(double rating);

// Six decimals, decimal comma, right-aligned in 10: "  1,500000".
// Values beyond the rating limit are limited first.
std::string FormatRating(double rating);

// Reads a real written with any single decimal separator ("1,5", "1.5",
// " -0,250000"). Independent of the locale; nullopt for text that is not a
// number (a free member's "##########").
std::optional<double> ParseNumber(std::string_view text);

// A rating in millionths, the unit ratings are compared and computed in.
long long RatingMicros(double rating);

}  // namespace vortel::records

#pragma once
// The three byte sums that guard the club file and every history line:
// all bytes, the bytes at even positions, the bytes at positions divisible
// by 3 (positions counted from 1).

#include <cstdint>
#include <string>
#include <string_view>

namespace vortel::records {

struct TripleSum {
  uint64_t s1 = 0;
  uint64_t s2 = 0;
  uint64_t s3 = 0;

  TripleSum& operator+=(const TripleSum& o) {
    s1 += o.s1;
    s2 += o.s2;
    s3 += o.s3;
    return *this;
  }
  bool operator==(const TripleSum&) const = default;

  // The three sums side by side, each zero-padded to `digits`.
  std::string Text(size_t digits) const;
};

TripleSum ComputeTripleSum(std::string_view bytes);

}  // namespace vortel::records

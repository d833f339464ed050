/*
 * Computes the three checksum sums over a byte string and writes them as fixed-width digits.
 */
#include "triple_sum.h"

#include "fixed_text.h"

namespace vortel::records {

TripleSum ComputeTripleSum(std::string_view bytes) {
  TripleSum sum;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned value = static_cast<unsigned char>(bytes[i]);
    // Bytes 10, 20, 30 give s1 60, s2 20 (position 2) and s3 30 (position 3).
    const size_t position = i + 1;
    sum.s1 += value;
    if (position % 2 == 0) sum.s2 += value;
    if (position % 3 == 0) sum.s3 += value;
  }
  return sum;
}

std::string TripleSum::Text(size_t digits) const {
  return ZeroPadded(static_cast<long long>(s1), digits) + ZeroPadded(static_cast<long long>(s2), digits) +
         ZeroPadded(static_cast<long long>(s3), digits);
}

}  // namespace vortel::records

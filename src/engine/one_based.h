#pragma once
// Fixed arrays indexed from 1, as the game's seats, slots and pack
// positions are counted; index 0 exists but is never used.

#include <array>
#include <cassert>
#include <cstddef>

namespace vortel {

template <class T, std::size_t N>
struct OneBased {
  std::array<T, N + 1> items{};

  T& operator[](std::size_t i) {
    assert(i >= 1 && i <= N);
    return items[i];
  }
  const T& operator[](std::size_t i) const {
    assert(i >= 1 && i <= N);
    return items[i];
  }
  void Fill(const T& v) { items.fill(v); }
  static constexpr std::size_t size() { return N; }
  bool operator==(const OneBased&) const = default;
};

}  // namespace vortel

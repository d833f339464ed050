#pragma once
// Which of the six flame frames each of the six candle flames shows at
// each phase of the menu animation. The phase moves on by one per tick of
// the 20 ms timer, so every flame flickers out of step with its neighbours.

#include <array>

namespace vortel::table {

inline constexpr int kFlamePhases = 6;
inline constexpr int kFlames = 6;  // left candle: 0..2, right candle: 3..5, left to right

// kFlameFrames[phase][flame]
inline constexpr std::array<std::array<int, kFlames>, kFlamePhases> kFlameFrameTable = {{
    {0, 1, 2, 2, 0, 3},
    {1, 2, 3, 1, 5, 0},
    {2, 3, 4, 0, 1, 4},
    {3, 4, 5, 5, 4, 1},
    {4, 5, 0, 4, 2, 5},
    {5, 0, 1, 3, 3, 2},
}};

inline constexpr int FlameFrame(int phase, int flame) { return kFlameFrameTable[phase % kFlamePhases][flame]; }
inline constexpr int NextFlamePhase(int phase) { return phase >= kFlamePhases - 1 ? 0 : phase + 1; }

}  // namespace vortel::table

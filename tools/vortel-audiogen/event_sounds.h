#pragma once
// How each event sound of the game is made.

#include <string_view>
#include <vector>

#include "synth.h"

namespace vortel {

struct SoundRecipe {
  std::string_view name;
  synth::Wave (*make)();
};

const std::vector<SoundRecipe>& EventSoundRecipes();

}  // namespace vortel

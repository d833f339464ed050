#pragma once
// data/credits.txt, compiled in by the build.

namespace vortel::app {

extern const char kCreditsText[];

}  // namespace vortel::app

#pragma once
// Runs independent drawing jobs on all processor cores.

#include <functional>
#include <vector>

namespace artgen {

// Runs every job once; rethrows the first failure after all have ended.
void RunJobs(const std::vector<std::function<void()>>& jobs);

}  // namespace artgen

/*
 * Runs a list of independent closures on several threads that take indices from a shared atomic
 * counter, so each job runs exactly once, and the calling thread works as well. The first
 * exception is kept under a mutex and rethrown once all threads have joined.
 */
#include "jobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace artgen {

void RunJobs(const std::vector<std::function<void()>>& jobs) {
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex mutex;
  auto worker = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      try {
        jobs[i]();
      } catch (...) {
        std::lock_guard lock(mutex);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  // At most one thread per job, and at least one even when hardware_concurrency reports 0 or the
  // list is empty.
  const unsigned n = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), static_cast<unsigned>(jobs.size())));
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < n; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace artgen

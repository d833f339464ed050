#pragma once
// The statistics service: starts, likes and finished games of all
// installations, added up per game, and read back as one record.

#include <optional>
#include <string>

#include "form_body.h"
#include "stat_store.h"

namespace vortel::club {

class StatAnswers {
 public:
  explicit StatAnswers(StatStore& store) : store_(store) {}

  // The reply, or nothing for a request that is none of the service's.
  std::optional<std::string> Answer(const FormFields& form);

 private:
  std::string Start(int game, const FormFields& form);
  std::string Like(int game, const FormFields& form);
  std::string Game(int game, const FormFields& form);
  std::string Read(int game);
  StatStore& store_;
};

}  // namespace vortel::club

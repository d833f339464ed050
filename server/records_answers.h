#pragma once
// The records service: the ranked lists of results per channel and the
// club chat, answered as the game reads them.

#include <optional>
#include <string>

#include "form_body.h"
#include "records_store.h"

namespace vortel::club {

class RecordsAnswers {
 public:
  explicit RecordsAnswers(RecordsStore& store) : store_(store) {}

  // The reply, or nothing for a request that is none of the service's.
  std::optional<std::string> Answer(const FormFields& form);

 private:
  std::string Post(int channel, const FormFields& form);
  RecordsStore& store_;
};

// One record of a list reply, without its closing "*".
std::string ListRecord(const ClubRecord& r);

}  // namespace vortel::club

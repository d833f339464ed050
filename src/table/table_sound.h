#pragma once
// What the table asks of the sound: named event sounds and spoken card
// names. The real player plugs in here; the silent one keeps a machine
// without sound (or a test) working.

#include <QString>

#include "card.h"

namespace vortel::table {

class TableSound {
 public:
  virtual ~TableSound() = default;
  // An event sound by its name ("WHodsDo", "WOpenFo", ...). With `wait` the
  // call returns when the sound has ended.
  virtual void Play(const QString& name, bool wait) = 0;
  virtual void SpeakCard(CardCode card) = 0;
  virtual void StopMusic() {}
  virtual void ResumeMusic() {}
};

class SilentSound final : public TableSound {
 public:
  void Play(const QString&, bool) override {}
  void SpeakCard(CardCode) override {}
};

}  // namespace vortel::table

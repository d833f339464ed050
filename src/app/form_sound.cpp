/*
 * Passes table sounds to the audio port, dropping every wait while no-wait mode is on.
 */
#include "form_sound.h"

namespace vortel::app {

void FormSound::Play(const QString& name, bool wait) {
  audio_.PlayEventSound(name.toStdString(), wait && !noWaits_);
}

void FormSound::SpeakCard(CardCode card) { audio_.SpeakCard(card, false); }

}  // namespace vortel::app

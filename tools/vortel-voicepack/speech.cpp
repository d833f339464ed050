/*
 * Wraps espeak-ng in synchronous mode so speech ends up in memory. The constructor initialises the
 * library and registers Collect. Say points the file-level `collecting` buffer at a fresh vector,
 * runs one synthesis and then detaches the buffer. Because every call shares that one global, only
 * one Say may run at a time.
 */
#include "speech.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

namespace vortel {

namespace {
// Non-null only while Say runs; Collect drops any samples that arrive at other times.
std::vector<int16_t>* collecting = nullptr;

// Returning 0 tells espeak-ng to go on synthesising; a null `samples` pointer is skipped.
int Collect(short* samples, int count, espeak_EVENT*) {
  if (samples && collecting) collecting->insert(collecting->end(), samples, samples + count);
  return 0;
}
}  // namespace

Speech::Speech(std::string* error) {
  espeak_ng_InitializePath(nullptr);
  espeak_ng_ERROR_CONTEXT context = nullptr;
  if (espeak_ng_Initialize(&context) != ENS_OK ||
      espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
    if (context) espeak_ng_ClearErrorContext(&context);
    *error = "cannot start espeak-ng (Debian packages espeak-ng and libespeak-ng-dev)";
    return;
  }
  espeak_SetSynthCallback(Collect);
  rate_ = espeak_ng_GetSampleRate();
  // A sample rate of 0 leaves the object not ready, and in that case `error` is not set.
  ready_ = rate_ > 0;
}

std::optional<std::vector<int16_t>> Speech::Say(const std::string& voice, int wordsPerMinute,
                                                const std::string& text) {
  if (!ready_ || espeak_ng_SetVoiceByName(voice.c_str()) != ENS_OK) return std::nullopt;
  espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
  std::vector<int16_t> samples;
  collecting = &samples;
  const espeak_ERROR result =
      espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  // Waits until every sample has reached Collect before the buffer is detached and returned.
  espeak_ng_Synchronize();
  collecting = nullptr;
  if (result != EE_OK) return std::nullopt;
  return samples;
}

}  // namespace vortel

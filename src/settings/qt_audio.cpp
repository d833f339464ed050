#include "qt_audio.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>

#include <chrono>
#include <mutex>

#include "audio_output.h"
#include "music_file.h"
#include "voice_names.h"
#include "voice_pack_reader.h"
#include "wav_file.h"

// Resources of a static library are linked in only when named.
static void InitAudioResources() {
  static std::once_flag once;
  std::call_once(once, [] { Q_INIT_RESOURCE(audio_resources); });
}

namespace vortel {

namespace fs = std::filesystem;

namespace {

// The sound reaches the device one output buffer after the call; a waiting
// sound allows for it so that the next sound does not clip its end.
constexpr auto kStartLatency = std::chrono::milliseconds(AudioOutput::kBufferMs);
constexpr std::chrono::duration<double> kLongestWait{5.0};

// Resource path by lower-case sound name; names match regardless of case.
const QHash<QString, QString>& SoundIndex() {
  static const QHash<QString, QString> index = [] {
    QHash<QString, QString> h;
    QDirIterator it(QStringLiteral(":/sounds"));
    while (it.hasNext()) {
      const QString path = it.next();
      h.insert(it.fileInfo().completeBaseName().toLower(), path);
    }
    return h;
  }();
  return index;
}

QByteArray ResourceBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

fs::path ToPath(const QString& s) { return fs::path(s.toStdString()); }

}  // namespace

std::vector<fs::path> DefaultPackFolders(const UserFolders& folders) {
  const fs::path exeDir = ToPath(QCoreApplication::applicationDirPath());
  return {(exeDir / ".." / "data" / "packs").lexically_normal(), folders.parent};
}

QtAudio::QtAudio(AudioOptions options, Device device) : options_(std::move(options)) {
  InitAudioResources();
  if (options_.packFolders.empty()) options_.packFolders = DefaultPackFolders(UserFolders::Default());
  if (device == Device::kDetect) {
    devices_ = std::make_unique<QMediaDevices>();
    hasDevice_ = !QMediaDevices::audioOutputs().isEmpty();
    QObject::connect(devices_.get(), &QMediaDevices::audioOutputsChanged, devices_.get(), [this] {
      const bool had = hasDevice_.exchange(!QMediaDevices::audioOutputs().isEmpty());
      if (!had && hasDevice_ && musicReady_) {
        StartRendering();
        if (musicWanted_) QMetaObject::invokeMethod(output_, [out = output_] { out->SetMusicWanted(true); });
      }
    });
  } else {
    hasDevice_ = device == Device::kAssumePresent;
  }
  thread_.setObjectName(QStringLiteral("vortel-audio"));
  output_ = new AudioOutput;
  output_->moveToThread(&thread_);
  thread_.start();
}

QtAudio::~QtAudio() {
  cancelRender_ = true;
  if (renderer_.joinable()) renderer_.join();
  QThread* home = QThread::currentThread();
  QMetaObject::invokeMethod(
      output_,
      [out = output_, home] {
        out->ReleaseAll();
        out->moveToThread(home);
      },
      Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
  delete output_;
}

void QtAudio::SetOptions(const AudioOptions& options) {
  const bool soundOff = options_.sound && !options.sound;
  const bool musicOff = options_.music && !options.music;
  options_ = options;
  if (options_.packFolders.empty()) options_.packFolders = DefaultPackFolders(UserFolders::Default());
  if (soundOff) QMetaObject::invokeMethod(output_, [out = output_] { out->StopSound(); });
  if (musicOff) StopMusic();
}

bool QtAudio::Play(const QByteArray& wav, bool wait) {
  const std::string_view bytes(wav.constData(), static_cast<size_t>(wav.size()));
  const std::optional<WavInfo> info = ParseWav(bytes);
  if (!info || info->Frames() == 0) return false;
  if (!hasDevice_) return true;

  QMetaObject::invokeMethod(output_, [out = output_, wav, info = *info] { out->PlaySound(wav, info); });
  // The header's length, never the player's state: a stalled device must not hang the game.
  // A long recording in a pack of a player's own holds the window only so long.
  if (wait) {
    std::this_thread::sleep_for(std::min(std::chrono::duration<double>(info->Seconds()), kLongestWait) +
                                kStartLatency);
  }
  return true;
}

bool QtAudio::PlayEventSound(std::string_view name, bool wait) {
  if (!options_.sound) return false;
  const auto it = SoundIndex().constFind(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower());
  if (it == SoundIndex().constEnd()) return false;
  return Play(ResourceBytes(it.value()), wait);
}

bool QtAudio::SpeakCard(CardCode card, bool wait) {
  if (!options_.voice) return false;
  const std::string entry = VoiceEntryName(card, options_.voiceCode);
  if (entry.empty()) return false;
  // Opened for every card, as a pack fetched meanwhile should speak at once.
  const std::optional<fs::path> pack = voice_pack::FindPack(kVoicePackFile, options_.packFolders);
  if (!pack) return false;
  const std::optional<std::string> wav = voice_pack::ReadEntry(*pack, entry);
  if (!wav) return false;
  return Play(QByteArray(wav->data(), static_cast<qsizetype>(wav->size())), wait);
}

fs::path QtAudio::MusicFile() const {
  return MusicFilePath(options_.tempFolder.empty() ? ToPath(QDir::tempPath()) : options_.tempFolder);
}

bool QtAudio::PrepareMusic() {
  const QByteArray song = ResourceBytes(QStringLiteral(":/music/MidiSong.mid"));
  if (song.isEmpty()) return true;  // nothing to play, nothing to report
  musicFile_ = MusicFile();
  musicReady_ = WriteMusicFile(musicFile_, std::string_view(song.constData(), static_cast<size_t>(song.size())));
  if (!musicReady_) return false;
  StartRendering();
  if (options_.music) PlayMusic();
  return true;
}

void QtAudio::StartRendering() {
  // Rendering takes a moment; without a device there is nobody to hear it.
  if (!hasDevice_ || renderer_.joinable()) return;
  fs::path font = options_.soundFont;
  if (font.empty()) font = FindSoundFont().value_or(fs::path());
  if (font.empty()) return;
  renderer_ = std::thread([this, file = musicFile_, font] {
    std::optional<RenderedSong> song = RenderSongLoop(file, font, AudioOutput::kRate, nullptr, &cancelRender_);
    if (!song || cancelRender_) return;
    auto shared = std::make_shared<const RenderedSong>(std::move(*song));
    QMetaObject::invokeMethod(output_, [out = output_, shared] { out->SetSong(shared); });
  });
}

void QtAudio::PlayMusic() {
  // Asking again while it plays does not start it over.
  if (!options_.music || !musicReady_ || musicWanted_) return;
  musicWanted_ = true;
  if (hasDevice_) QMetaObject::invokeMethod(output_, [out = output_] { out->SetMusicWanted(true); });
}

void QtAudio::StopMusic() {
  musicWanted_ = false;
  QMetaObject::invokeMethod(output_, [out = output_] { out->SetMusicWanted(false); });
}

bool QtAudio::MusicPlaying() const { return musicWanted_ && musicReady_ && hasDevice_; }

void QtAudio::DeleteMusicFile() {
  // The song is already loaded, as a media player holds an opened file: it plays on.
  RemoveMusicFile(musicFile_.empty() ? MusicFile() : musicFile_);
}

}  // namespace vortel

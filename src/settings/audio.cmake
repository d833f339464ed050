# Sound: the event sounds and the song built into the program, the voice
# pack beside it, and the player the window calls.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
find_package(Qt6 REQUIRED COMPONENTS Core Multimedia)

# Plain C++: WAV files, names in the voice pack and reading it, the song file
# and its rendering. The generators under tools/ use it too.
add_library(vortel_audio_data STATIC
  wav_file.cpp
  voice_names.cpp
  voice_pack_reader.cpp
  music_file.cpp
  midi_render.cpp
)
target_include_directories(vortel_audio_data PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vortel_audio_data
  PUBLIC vortel_engine vortel_files
  PRIVATE PkgConfig::LIBZIP PkgConfig::FLUIDSYNTH)

# The event sounds and the song are made at build time by our generator.
set(audio_gen ${CMAKE_BINARY_DIR}/generated/audio)
set(audio_sound_names
  WOpenFo WTasoKo WHodsDo WSays20 WSays40 WKoloNo WKoGutX WKoBadX WKoGood
  WKoBads WFiBest WFiGood WFiBads WWrongs WToMenK STimerA STimerB)
set(audio_outputs ${audio_gen}/music/MidiSong.mid)
set(audio_qrc_files "")
foreach(name ${audio_sound_names})
  list(APPEND audio_outputs ${audio_gen}/sounds/${name}.wav)
  string(APPEND audio_qrc_files "    <file alias=\"${name}.wav\">sounds/${name}.wav</file>\n")
endforeach()
add_custom_command(
  OUTPUT ${audio_outputs}
  COMMAND vortel-audiogen --sounds ${audio_gen}/sounds --song ${audio_gen}/music/MidiSong.mid
  DEPENDS vortel-audiogen
  COMMENT "Making the event sounds and the song"
  VERBATIM)
file(CONFIGURE OUTPUT ${audio_gen}/audio_resources.qrc CONTENT "<RCC>
  <qresource prefix=\"/sounds\">
${audio_qrc_files}  </qresource>
  <qresource prefix=\"/music\">
    <file alias=\"MidiSong.mid\">music/MidiSong.mid</file>
  </qresource>
</RCC>
")

add_library(vortel_audio STATIC
  audio_mixer.cpp
  audio_output.cpp
  qt_audio.cpp
  ${audio_gen}/audio_resources.qrc
  ${audio_outputs}
)
set_target_properties(vortel_audio PROPERTIES AUTORCC ON)
target_link_libraries(vortel_audio PUBLIC vortel_audio_data Qt6::Core Qt6::Multimedia)

# The voice pack: every card name in every voice language, spoken by espeak-ng.
set(VORTEL_VOICE_PACK ${CMAKE_BINARY_DIR}/data/packs/KovCVoice3.zip)
add_custom_command(
  OUTPUT ${VORTEL_VOICE_PACK}
  COMMAND vortel-voicepack ${PROJECT_SOURCE_DIR}/data/voice_card_names.tsv ${VORTEL_VOICE_PACK}
  DEPENDS vortel-voicepack ${PROJECT_SOURCE_DIR}/data/voice_card_names.tsv
  COMMENT "Speaking the card names for the voice pack"
  VERBATIM)
add_custom_target(vortel_voice_pack ALL DEPENDS ${VORTEL_VOICE_PACK})

# Sound: the built-in sounds, the voice pack as built, the song, and the
# player on a machine without a sound device.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
vortel_test(audio_test
  SOURCES audio_files_test.cpp audio_player_test.cpp audio_test_support.cpp
  LIBS vortel_audio PkgConfig::LIBZIP PkgConfig::FLUIDSYNTH)
target_compile_definitions(audio_test PRIVATE
  VORTEL_VOICE_PACK="${CMAKE_BINARY_DIR}/data/packs/KovCVoice3.zip")
add_dependencies(audio_test vortel_voice_pack)

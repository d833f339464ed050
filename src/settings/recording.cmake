# Recording deals as animated GIFs: Qt for the pictures, giflib for the
# file. The sources live in src/table beside the table they record.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
find_package(GIF REQUIRED)

set(recording_dir ${PROJECT_SOURCE_DIR}/src/table)
add_library(vortel_recording STATIC
  ${recording_dir}/recording.cpp
  ${recording_dir}/recording_frames.cpp
  ${recording_dir}/recording_gif.cpp
  ${recording_dir}/recording_grab.cpp
  ${recording_dir}/recording_pictures.cpp
  ${recording_dir}/recording_texts.cpp
)
target_include_directories(vortel_recording PUBLIC ${recording_dir})
target_link_libraries(vortel_recording PUBLIC vortel_settings vortel_files Qt6::Widgets PRIVATE GIF::GIF)

# How long a whole deal takes to encode (it runs off the window's thread).
add_executable(vortel-recording-bench ${PROJECT_SOURCE_DIR}/bench/recording_bench.cpp)
target_link_libraries(vortel-recording-bench PRIVATE vortel_recording GIF::GIF benchmark::benchmark)

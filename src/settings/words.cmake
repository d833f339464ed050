# Word tables, country table and the settings file (plain C++).
#
# The texts live in data/words as UTF-8 tables; vortel-wordgen compiles them
# into C++ at build time, checking every line, so a malformed table fails
# the build rather than the game.
add_executable(vortel-wordgen ${PROJECT_SOURCE_DIR}/tools/wordgen/wordgen.cpp)

set(word_dir ${PROJECT_SOURCE_DIR}/data/words)
set(word_files ${word_dir}/w1.tsv ${word_dir}/w2.tsv ${word_dir}/languages.tsv ${word_dir}/calendar.tsv)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/word_data.cpp
  COMMAND vortel-wordgen ${CMAKE_CURRENT_BINARY_DIR}/word_data.cpp
          W1=${word_dir}/w1.tsv:404 W2=${word_dir}/w2.tsv:653
          Languages=${word_dir}/languages.tsv Calendar=${word_dir}/calendar.tsv
  DEPENDS vortel-wordgen ${word_files}
  COMMENT "Compiling the word tables"
  VERBATIM)

add_library(vortel_words STATIC
  word_table.cpp
  countries.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/word_data.cpp
)
target_include_directories(vortel_words PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

add_library(vortel_settings STATIC
  settings_file.cpp
  service_address.cpp
)
target_link_libraries(vortel_settings PUBLIC vortel_words vortel_files)

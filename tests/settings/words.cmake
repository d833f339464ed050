# Word tables, country table and the settings file.
vortel_test(words_test SOURCES words_test.cpp countries_test.cpp LIBS vortel_words)
target_compile_definitions(words_test PRIVATE VORTEL_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")

vortel_test(settings_file_test SOURCES settings_file_test.cpp LIBS vortel_settings)

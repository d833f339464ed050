# Recording deals as animated GIFs; the test sources sit with the table's.
find_package(GIF REQUIRED)
vortel_test(recording_test
  SOURCES ${PROJECT_SOURCE_DIR}/tests/table/recording_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp
  LIBS vortel_recording GIF::GIF)

# Help pages, the help launcher and the About window; the test sources sit
# with the main window's.
vortel_test(help_about_test
  SOURCES ${PROJECT_SOURCE_DIR}/tests/app/help_about_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp
  LIBS vortel_help)
set_target_properties(help_about_test PROPERTIES AUTOMOC ON)
target_compile_definitions(help_about_test PRIVATE VORTEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# The Options and speed dialogs: their rules as tables of cases, and the
# dialogs themselves on an offscreen display.
vortel_test(options_rules_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/options_rules_test.cpp LIBS vortel_options_rules)
vortel_test(options_dialog_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/options_dialog_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp
  LIBS vortel_options)

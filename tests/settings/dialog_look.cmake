# The dialog looks; the test sources sit with the table's. They read the
# graphics pack the build has just drawn.
vortel_test(dialog_look_test
  SOURCES ${PROJECT_SOURCE_DIR}/tests/table/dialog_look_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp
  LIBS vortel_dialog_look)
target_compile_definitions(dialog_look_test PRIVATE VORTEL_PACK_DIR="${VORTEL_PACK_DIR}")

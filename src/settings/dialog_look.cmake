# The four looks of the auxiliary windows. The sources live in src/table
# beside the button they dress; they need the settings, the word tables and
# the graphics pack, so the library is put together here.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

set(dialog_look_dir ${PROJECT_SOURCE_DIR}/src/table)
add_library(vortel_dialog_look STATIC
  ${dialog_look_dir}/dialog_windows.cpp
  ${dialog_look_dir}/dialog_headers.cpp
  ${dialog_look_dir}/dialog_look.cpp
)
set_target_properties(vortel_dialog_look PROPERTIES AUTOMOC ON)
target_include_directories(vortel_dialog_look PUBLIC ${dialog_look_dir})
target_link_libraries(vortel_dialog_look PUBLIC vortel_table vortel_settings vortel_pictures Qt6::Widgets)

# Draws a sample window in every look and window size, for looking at.
add_executable(vortel-dialog-looks ${PROJECT_SOURCE_DIR}/tools/vortel-dialog-looks/main.cpp)
target_link_libraries(vortel-dialog-looks PRIVATE vortel_dialog_look)

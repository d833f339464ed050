# The Options and speed dialogs. The rules that enable and disable controls
# are plain C++; the dialogs are Qt widgets with the table's buttons.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(vortel_options_rules STATIC ${CMAKE_CURRENT_LIST_DIR}/options_rules.cpp)
target_include_directories(vortel_options_rules PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vortel_options_rules PUBLIC vortel_words)

add_library(vortel_options STATIC
  ${CMAKE_CURRENT_LIST_DIR}/options_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_general_tab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_cards_tabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_look_tabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_file_tabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/speed_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_dialog.cpp
  # Headers with Q_OBJECT, for moc.
  ${CMAKE_CURRENT_LIST_DIR}/options_form.h
  ${CMAKE_CURRENT_LIST_DIR}/speed_form.h
)
set_target_properties(vortel_options PROPERTIES AUTOMOC ON)
target_include_directories(vortel_options PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vortel_options PUBLIC vortel_options_rules vortel_settings vortel_table vortel_pictures Qt6::Widgets)

# Pictures of both dialogs in several languages, to look at.
add_executable(vortel-options-shots ${PROJECT_SOURCE_DIR}/tools/vortel-options-shots/main.cpp)
target_link_libraries(vortel-options-shots PRIVATE vortel_options vortel_pack_pictures)

# The main menu screen: layout, calendar, clocks, balloons and the widget
# the main window hosts.
add_library(vortel_main_menu STATIC
  ${CMAKE_CURRENT_LIST_DIR}/main_menu_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/caption_variants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calendar_dates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calendar_holidays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calendar_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_hints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_balloon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_menu_screen.cpp
)
set_target_properties(vortel_main_menu PROPERTIES AUTOMOC ON)
target_include_directories(vortel_main_menu PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vortel_main_menu PUBLIC vortel_table vortel_pictures vortel_words)

# Figures for the menu's drawing: `vortel-menu-bench`.
add_executable(vortel-menu-bench ${PROJECT_SOURCE_DIR}/bench/menu_bench.cpp)
target_link_libraries(vortel-menu-bench PRIVATE vortel_main_menu benchmark::benchmark benchmark::benchmark_main)

# The help pages, the help launcher and the About window. The sources live
# in src/app beside the main window that opens them.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

set(help_app_dir ${PROJECT_SOURCE_DIR}/src/app)
add_library(vortel_help STATIC
  ${help_app_dir}/help_pages.cpp
  ${help_app_dir}/about_dialog.cpp
  ${help_app_dir}/help_about_texts.cpp
)
target_include_directories(vortel_help PUBLIC ${help_app_dir})
target_link_libraries(vortel_help PUBLIC vortel_words vortel_files Qt6::Widgets)
target_compile_definitions(vortel_help PRIVATE VORTEL_VERSION="${PROJECT_VERSION}")

# data/credits.txt is compiled in, so the About window never lacks it.
set(credits_file ${PROJECT_SOURCE_DIR}/data/credits.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${credits_file})
file(READ ${credits_file} VORTEL_CREDITS_TEXT)
configure_file(${help_app_dir}/credits_text.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/credits_text.cpp @ONLY)
target_sources(vortel_help PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/credits_text.cpp)

# The pages go into the build tree beside the programs: build/bin/vortel
# finds them in build/data/help.
file(GLOB_RECURSE help_page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/help/*)
set(help_pages_stamp ${CMAKE_CURRENT_BINARY_DIR}/help_pages.stamp)
add_custom_command(
  OUTPUT ${help_pages_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/data/help
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data/help ${CMAKE_BINARY_DIR}/data/help
  COMMAND ${CMAKE_COMMAND} -E touch ${help_pages_stamp}
  DEPENDS ${help_page_files}
  COMMENT "Copying the help pages"
  VERBATIM)
add_custom_target(vortel_help_pages ALL DEPENDS ${help_pages_stamp})
add_dependencies(vortel_help vortel_help_pages)

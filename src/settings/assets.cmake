# Pictures and asset packs.

find_package(Qt6 REQUIRED COMPONENTS Core Gui Network)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

# Names, sizes and homes of every picture; plain C++.
add_library(vortel_asset_names STATIC
  ${CMAKE_CURRENT_LIST_DIR}/asset_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_catalog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_pictures.cpp
)
target_include_directories(vortel_asset_names PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vortel_asset_names PUBLIC vortel_engine)

# The built-in pictures are drawn by tools/vortel-artgen at build time and
# compiled into the library as Qt resources.
set(VORTEL_PICTURES_DIR ${CMAKE_BINARY_DIR}/generated/pictures)
set(VORTEL_PICTURES_QRC ${CMAKE_BINARY_DIR}/generated/vortel_pictures.qrc)
set(VORTEL_PICTURES_CPP ${CMAKE_BINARY_DIR}/generated/qrc_vortel_pictures.cpp)
add_custom_command(
  OUTPUT ${VORTEL_PICTURES_QRC}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:vortel-artgen> builtin ${VORTEL_PICTURES_DIR} ${VORTEL_PICTURES_QRC}
  DEPENDS vortel-artgen
  COMMENT "Drawing the built-in pictures"
  VERBATIM)
add_custom_command(
  OUTPUT ${VORTEL_PICTURES_CPP}
  COMMAND Qt6::rcc --no-compress --name vortel_pictures -o ${VORTEL_PICTURES_CPP} ${VORTEL_PICTURES_QRC}
  DEPENDS ${VORTEL_PICTURES_QRC}
  COMMENT "Compiling the built-in pictures into resources"
  VERBATIM)
add_library(vortel_assets STATIC
  ${VORTEL_PICTURES_CPP}
  ${CMAKE_CURRENT_LIST_DIR}/builtin_pictures.cpp
)
target_include_directories(vortel_assets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vortel_assets PUBLIC Qt6::Core)

# The asset packs the build makes, beside the program's data: build/data/packs.
set(VORTEL_PACK_DIR ${CMAKE_BINARY_DIR}/data/packs CACHE INTERNAL "where the build puts the asset packs")
set(vortel_picture_packs)
foreach(pack cards-a:KovCards06A cards-b:KovCards06B cards-c:KovCards06C backgrounds:KovBackG03 graphics:KovCGraph1 calendar:KovCalendar01)
  string(REPLACE ":" ";" parts ${pack})
  list(GET parts 0 kind)
  list(GET parts 1 file)
  add_custom_command(
    OUTPUT ${VORTEL_PACK_DIR}/${file}.zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VORTEL_PACK_DIR}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:vortel-artgen> pack ${kind} ${VORTEL_PACK_DIR}/${file}.zip
    DEPENDS vortel-artgen
    COMMENT "Drawing the pack ${file}.zip"
    VERBATIM)
  list(APPEND vortel_picture_packs ${VORTEL_PACK_DIR}/${file}.zip)
endforeach()
add_custom_target(vortel_picture_packs ALL DEPENDS ${vortel_picture_packs})

# Loading pictures and packs: the Qt side.
add_library(vortel_pictures STATIC
  ${CMAKE_CURRENT_LIST_DIR}/asset_pack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pack_library.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_images.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_background.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pack_download.cpp
)
target_include_directories(vortel_pictures PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vortel_pictures PUBLIC vortel_asset_names vortel_assets vortel_files Qt6::Gui Qt6::Network
                      PRIVATE PkgConfig::LIBZIP)
add_dependencies(vortel_pictures vortel_picture_packs)

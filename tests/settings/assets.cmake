# Pictures and packs: the naming rules, every required picture in the
# resources or its pack, pack search order, fallbacks and downloads.
vortel_test(asset_names_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/asset_names_test.cpp LIBS vortel_asset_names)
# Both read the packs the build has just drawn.
vortel_test(pictures_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/pictures_test.cpp LIBS vortel_pictures)
target_compile_definitions(pictures_test PRIVATE VORTEL_PACK_DIR="${VORTEL_PACK_DIR}")
# The pack tests write small zip files of their own.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ASSET_TEST_LIBZIP REQUIRED IMPORTED_TARGET libzip)
vortel_test(packs_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/packs_test.cpp LIBS vortel_pictures PkgConfig::ASSET_TEST_LIBZIP)
target_compile_definitions(packs_test PRIVATE VORTEL_PACK_DIR="${VORTEL_PACK_DIR}")

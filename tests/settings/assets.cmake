# Pictures and packs: the naming rules, every required picture in the
# resources or its pack, pack search order, fallbacks and downloads.
vortel_test(asset_names_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/asset_names_test.cpp LIBS vortel_asset_names)

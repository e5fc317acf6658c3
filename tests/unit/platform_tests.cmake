# The Linux program's settings file code: plain C++ and POSIX, tested here without a display;
# and the pacing of DoEvents that both backends share.
add_subdirectory(${PROJECT_SOURCE_DIR}/src/platform/ini ${CMAKE_BINARY_DIR}/ini)
target_sources(unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ini_file_test.cpp)
target_link_libraries(unit_tests PRIVATE quorvel_ini)
target_sources(unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/event_looks_test.cpp)
# The pieces both backends share: the menu tree, the screens' resolutions and the twips place of
# a window (the headless toolkit has added them).
target_sources(unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/shared_backend_test.cpp)
target_link_libraries(unit_tests PRIVATE quorvel_platform)
# The settings file read once and written in one look however many keys: against the key-by-key
# functions, which stay the reference.
target_sources(unit_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ini_edited_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_parsed_files_test.cpp)

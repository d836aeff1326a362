orv_fuzz(fuzz_editor_files SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor_files_fuzz.cpp LIBS orv_editor_core)

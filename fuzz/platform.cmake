orv_fuzz(fuzz_language_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/language_file_fuzz.cpp LIBS orv_platform)
orv_fuzz(fuzz_numbers SOURCES ${CMAKE_CURRENT_LIST_DIR}/numbers_fuzz.cpp LIBS orv_platform)
orv_fuzz(fuzz_text_mode SOURCES ${CMAKE_CURRENT_LIST_DIR}/text_mode_fuzz.cpp LIBS orv_platform)

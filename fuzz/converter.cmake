orv_fuzz(fuzz_converter SOURCES ${CMAKE_CURRENT_LIST_DIR}/converter_fuzz.cpp LIBS orv_converter)

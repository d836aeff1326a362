orv_fuzz(fuzz_t640_encoder SOURCES ${CMAKE_CURRENT_LIST_DIR}/t640_encoder_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/encoder/t640/export.cpp LIBS orv_t640_encoder)

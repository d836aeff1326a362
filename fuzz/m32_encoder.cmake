orv_fuzz(fuzz_m32_encoder SOURCES ${CMAKE_CURRENT_LIST_DIR}/m32_encoder_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/encoder/m32/export.cpp LIBS orv_m32_encoder)

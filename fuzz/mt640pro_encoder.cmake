orv_fuzz(fuzz_mt640pro_encoder SOURCES ${CMAKE_CURRENT_LIST_DIR}/mt640pro_encoder_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/encoder/mt640pro/export.cpp LIBS orv_mt640pro_encoder)

orv_fuzz(fuzz_matrix_i_encoder SOURCES ${CMAKE_CURRENT_LIST_DIR}/matrix_i_encoder_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/encoder/matrix_i/export.cpp LIBS orv_matrix_i_encoder)

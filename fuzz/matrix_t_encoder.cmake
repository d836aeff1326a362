# The Matrix I encoder's fuzz driver run against BinMatrixTStart: both write
# the same program file, so the driver's checks hold for either.
orv_fuzz(fuzz_matrix_t_encoder SOURCES ${CMAKE_CURRENT_LIST_DIR}/matrix_i_encoder_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/encoder/matrix_t/export.cpp LIBS orv_matrix_t_encoder)
if(TARGET fuzz_matrix_t_encoder)
  target_compile_definitions(fuzz_matrix_t_encoder PRIVATE BinMatrixIStart=BinMatrixTStart)
endif()

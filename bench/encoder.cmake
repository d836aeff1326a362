orv_bench(bench_matrix_i_encoder SOURCES ${CMAKE_CURRENT_LIST_DIR}/matrix_i_encoder_bench.cpp
  LIBS orv_matrix_i_encoder DEPENDS orv MatrixIEncoder)

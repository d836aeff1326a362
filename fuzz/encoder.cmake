# The program encoders' fuzz targets: one driver, run against each export
# with the input shaping, the file names and the file check of its format.
function(orv_encoder_fuzz name)
  cmake_parse_arguments(A "" "EXPORT;LIB;INPUT;OUTPUT;WRITTEN;CHECK" "SOURCES" ${ARGN})
  orv_fuzz(${name} SOURCES ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/encoder_fuzz.cpp ${A_SOURCES} LIBS ${A_LIB})
  if(TARGET ${name})
    target_compile_definitions(${name} PRIVATE ORV_FUZZ_EXPORT=${A_EXPORT} ORV_FUZZ_INPUT=${A_INPUT}
      ORV_FUZZ_OUTPUT="${A_OUTPUT}" ORV_FUZZ_WRITTEN="${A_WRITTEN}" ORV_FUZZ_CHECK=${A_CHECK})
  endif()
endfunction()

orv_encoder_fuzz(fuzz_matrix_i_encoder EXPORT BinMatrixIStart LIB orv_matrix_i_encoder
  SOURCES ${CMAKE_SOURCE_DIR}/encoder/matrix_i/export.cpp
  INPUT NameThenText OUTPUT p.pbf WRITTEN p.PBF CHECK MatrixIFileSound)
# Matrix T writes the same program file as Matrix I.
orv_encoder_fuzz(fuzz_matrix_t_encoder EXPORT BinMatrixTStart LIB orv_matrix_t_encoder
  SOURCES ${CMAKE_SOURCE_DIR}/encoder/matrix_t/export.cpp
  INPUT NameThenText OUTPUT p.pbf WRITTEN p.PBF CHECK MatrixIFileSound)
orv_encoder_fuzz(fuzz_mt640pro_encoder EXPORT Bin640MTPStart LIB orv_mt640pro_encoder
  SOURCES ${CMAKE_SOURCE_DIR}/encoder/mt640pro/export.cpp
  INPUT NameThenText OUTPUT p.pbb WRITTEN p.PBB CHECK Mt640ProFileSound)
orv_encoder_fuzz(fuzz_t640_encoder EXPORT Bin640TStart LIB orv_t640_encoder
  SOURCES ${CMAKE_SOURCE_DIR}/encoder/t640/export.cpp
  INPUT NameThenText OUTPUT p.t6m WRITTEN p.T6M CHECK T640FileSound)
orv_encoder_fuzz(fuzz_m32_encoder EXPORT BinM32Start LIB orv_m32_encoder
  SOURCES ${CMAKE_SOURCE_DIR}/encoder/m32/export.cpp
  INPUT M32Lines OUTPUT p.maz WRITTEN p.M3M CHECK M32FileSound)

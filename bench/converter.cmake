orv_bench(bench_converter SOURCES ${CMAKE_CURRENT_LIST_DIR}/converter_bench.cpp LIBS orv_platform DEPENDS CimcoConverter)

# The CAD host stand-in: DXF import, chaining, creeping and views.
if(TARGET orv_host)
  orv_bench(bench_host SOURCES ${CMAKE_CURRENT_LIST_DIR}/host_bench.cpp LIBS orv_host orv_host_model orv_platform)
endif()

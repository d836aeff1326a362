# The CAM link engine: result files, the merge, the program join.
if(TARGET orv_camlink_t_plus)
  orv_bench(bench_camlink SOURCES ${CMAKE_CURRENT_LIST_DIR}/camlink_bench.cpp LIBS orv_camlink_t_plus orv_platform)
endif()

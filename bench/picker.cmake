# The terminal picking screen: a key and the repaint after it.
if(TARGET orv_host_terminal)
  orv_bench(bench_picker SOURCES ${CMAKE_CURRENT_LIST_DIR}/picker_bench.cpp
    LIBS orv_host_terminal orv_host orv_host_model orv_ui_terminal orv_platform)
endif()

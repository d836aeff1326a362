# The block editors of the other controls, as the Matrix I one in editor.cmake.
if(TARGET orv_ui_script)
  orv_bench(bench_editors SOURCES ${CMAKE_CURRENT_LIST_DIR}/editors_bench.cpp
    LIBS orv_ui_script orv_ui orv_platform DEPENDS TPlusEditor T2Editor T32Editor SmartMEditor M640Editor Mt640ProEditor)
endif()

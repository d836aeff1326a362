# The Matrix I block editor through its export, under the script front end.
if(TARGET MatrixIEditor AND TARGET orv_ui_script)
  orv_bench(bench_editor SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor_bench.cpp
    LIBS orv_ui_script orv_ui orv_platform DEPENDS MatrixIEditor)
endif()

orv_fuzz(fuzz_dxf_import SOURCES ${CMAKE_CURRENT_LIST_DIR}/dxf_import_fuzz.cpp LIBS orv_host_model)
orv_fuzz(fuzz_pick_script SOURCES ${CMAKE_CURRENT_LIST_DIR}/pick_script_fuzz.cpp LIBS orv_host_model)

# The line dialogs of each block editor: one target per editor, since each
# registers its own dialog classes under the shared names.
function(orv_line_dialogs_fuzz name header frame objects)
  orv_fuzz(${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/line_dialogs_fuzz.cpp $<TARGET_OBJECTS:${objects}>
           LIBS ${ARGN} orv_editor_frame orv_ui_script)
  if(TARGET ${name})
    target_compile_definitions(${name} PRIVATE "ORV_FUZZ_FRAME_HEADER=\"${header}\"" ORV_FUZZ_FRAME=${frame})
  endif()
endfunction()

orv_line_dialogs_fuzz(fuzz_lines_matrix_i editor/core/matrix_i_frame.h editor::MatrixIFrame orv_editor_core_dialogs)
orv_line_dialogs_fuzz(fuzz_lines_mt640pro editor/mt640pro/mt640pro_frame.h editor::Mt640ProFrame orv_mt640pro_dialogs
                      orv_mt640pro_frame)
orv_line_dialogs_fuzz(fuzz_lines_t_plus editor/t_plus/t_plus_frame.h editor::TPlusFrame orv_t_plus_dialogs orv_t_plus_frame)
orv_line_dialogs_fuzz(fuzz_lines_t32 editor/t32_t2/t32_frame.h editor::T32Frame orv_t_plus_dialogs orv_t32_frame
                      orv_t_plus_frame)
orv_line_dialogs_fuzz(fuzz_lines_t2 editor/t32_t2/t2_frame.h editor::T2Frame orv_t2_dialogs orv_t2_frame)
orv_line_dialogs_fuzz(fuzz_lines_smart_m editor/smart_m/smart_m_frame.h editor::SmartMFrame orv_smart_m_dialogs
                      orv_smart_m_frame)
orv_line_dialogs_fuzz(fuzz_lines_m640 editor/m640/m640_frame.h editor::M640Frame orv_m640_dialogs orv_m640_frame
                      orv_smart_m_frame)

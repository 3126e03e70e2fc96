trev_bench(ui_render_bench ${CMAKE_CURRENT_LIST_DIR}/ui_render.cpp DEPS trev_ui)

trev_bench(ui_list_bench ${CMAKE_CURRENT_LIST_DIR}/ui_list.cpp DEPS trev_ui)

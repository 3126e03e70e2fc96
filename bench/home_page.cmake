if(TARGET trev_demo_server)
  trev_bench(home_page_bench ${CMAKE_CURRENT_LIST_DIR}/home_page.cpp DEPS trev_desktop)
endif()

if(TARGET trev_demo_server)
  trev_bench(demo_server_bench ${CMAKE_CURRENT_LIST_DIR}/demo_server.cpp DEPS trev_network trev_demo_server)
endif()

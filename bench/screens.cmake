trev_bench(screens_bench ${CMAKE_CURRENT_LIST_DIR}/screens.cpp DEPS trev_subsystem_views
  trev_demo_server)
target_compile_definitions(screens_bench PRIVATE TREV_RESOURCE_DIR="${PROJECT_SOURCE_DIR}/resources")

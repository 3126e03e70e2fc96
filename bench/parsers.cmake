trev_bench(parsers_bench ${CMAKE_CURRENT_LIST_DIR}/parsers.cpp DEPS trev_protocol)

trev_bench(http_client_bench ${CMAKE_CURRENT_LIST_DIR}/http_client.cpp DEPS trev_network PkgConfig::HTTPLIB_BENCH)

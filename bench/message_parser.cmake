trev_bench(message_parser_bench ${CMAKE_CURRENT_LIST_DIR}/message_parser.cpp DEPS trev_protocol)

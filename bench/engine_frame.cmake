trev_bench(engine_frame_bench ${CMAKE_CURRENT_LIST_DIR}/engine_frame.cpp DEPS trev_engine)

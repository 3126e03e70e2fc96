find_package(JPEG REQUIRED)
trev_bench(picture_decode_bench ${CMAKE_CURRENT_LIST_DIR}/picture_decode.cpp DEPS trev_ui JPEG::JPEG)

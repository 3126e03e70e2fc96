trev_bench(clip_mask_bench ${CMAKE_CURRENT_LIST_DIR}/clip_mask.cpp DEPS trev_wardrobe)

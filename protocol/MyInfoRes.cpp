/*
 * Constructs an empty profile; its option lists start without entries.
 */
#include "protocol/MyInfoRes.h"

MyInfoRes::MyInfoRes() = default;

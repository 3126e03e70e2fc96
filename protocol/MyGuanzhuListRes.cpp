/*
 * Constructs an empty page: no rows, count and type 0.
 */
#include "protocol/MyGuanzhuListRes.h"

MyGuanzhuListRes::MyGuanzhuListRes() = default;

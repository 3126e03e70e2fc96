/*
 * Constructs a row whose role is 1 until set otherwise.
 */
#include "protocol/MyGuanzhuSingle.h"

MyGuanzhuSingle::MyGuanzhuSingle() = default;

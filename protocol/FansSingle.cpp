/*
 * The starting values come from the member initialisers in the class.
 */
#include "protocol/FansSingle.h"

FansSingle::FansSingle() = default;

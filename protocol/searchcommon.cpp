/*
 * Defaults the base's constructor and its virtual destructor, which lets hits be deleted through a
 * base pointer.
 */
#include "protocol/searchcommon.h"

searchcommon::searchcommon() = default;

searchcommon::~searchcommon() = default;

/*
 * A plain record; its numeric choices and flags start at 0.
 */
#include "protocol/DapeiYaoQiu.h"

DapeiYaoQiu::DapeiYaoQiu() = default;

DapeiYaoQiu::~DapeiYaoQiu() = default;

/*
 * The virtual destructor lets owners delete senders through this interface.
 */
#include "protocol/HttpSender.h"

HttpSender::~HttpSender() = default;

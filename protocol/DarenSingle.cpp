/*
 * A plain record with zero numbers and empty texts.
 */
#include "protocol/DarenSingle.h"

DarenSingle::DarenSingle() = default;

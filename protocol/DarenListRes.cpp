/*
 * A plain record that starts as an empty slice.
 */
#include "protocol/DarenListRes.h"

DarenListRes::DarenListRes() = default;

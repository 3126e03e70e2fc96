/*
 * Defines the constructor, which leaves the texts empty and the numbers 0.
 */
#include "protocol/DarenWearDetail.h"

DarenWearDetail::DarenWearDetail() = default;

/*
 * A plain record that starts with no price bounds and no styles.
 */
#include "protocol/DarenFilter.h"

DarenFilter::DarenFilter() = default;

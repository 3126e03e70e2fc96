/*
 * A plain record that starts with a price of 0.
 */
#include "protocol/DapeiTablePreview.h"

DapeiTablePreview::DapeiTablePreview() = default;

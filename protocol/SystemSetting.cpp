/*
 * Both switches start off, because the header value-initializes the array.
 */
#include "protocol/SystemSetting.h"

SystemSetting::SystemSetting() = default;

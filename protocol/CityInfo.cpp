/*
 * Construction leaves both the section list and the city map empty.
 */
#include "protocol/CityInfo.h"

CityInfo::CityInfo() = default;

CityInfo::~CityInfo() = default;

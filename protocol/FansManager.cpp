/*
 * Defines the page's defaulted constructor and destructor out of line.
 */
#include "protocol/FansManager.h"

FansManager::FansManager() = default;

FansManager::~FansManager() = default;

/*
 * Returns 0 for each command, leaving the body untouched.
 */
#include "protocol/DarenListFilterHandler.h"

int DarenListFilterHandler::doRes(int, int, std::vector<char>*, const std::string&) { return 0; }

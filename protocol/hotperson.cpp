/*
 * Defaults the constructor; a new person has zero numbers and empty names.
 */
#include "protocol/hotperson.h"

hotperson::hotperson() = default;

/*
 * A new upload has zero attributes and no picture path.
 */
#include "protocol/CommitCloth.h"

CommitCloth::CommitCloth() = default;

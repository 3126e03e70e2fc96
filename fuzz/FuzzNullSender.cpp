/*
 * Counts the request and drops it; the completion is never called.
 */
#include "fuzz/FuzzNullSender.h"

namespace tvfuzz {

void FuzzNullSender::send(std::shared_ptr<tv::HttpRequest>, bool, Completion) { ++m_sent; }

}  // namespace tvfuzz

/*
 * Closes a save on its last answer by zeroing the expected count, so later answers stay Pending
 * until the next start; a single code other than 1 fails the whole save.
 */
#include "wardrobe/ModelSaveTally.h"

void ModelSaveTally::start(int parts) {
    m_expected = parts > 0 ? parts : 0;
    m_answers = 0;
    m_failed = false;
}

ModelSaveTally::Outcome ModelSaveTally::answer(int code) {
    if (m_expected == 0) return Outcome::Pending;
    ++m_answers;
    if (code != 1) m_failed = true;
    if (m_answers < m_expected) return Outcome::Pending;
    m_expected = 0;
    return m_failed ? Outcome::Failed : Outcome::Saved;
}

/*
 * Keeps stylist and celebrity applications by user id, with each method holding the one mutex for
 * its whole run. A stylist application goes from submitStylist through two calls of look: the
 * first only marks it seen, the second approves it. The method state reads the same record without
 * moving it on.
 */
#include "tools/demo-server/ApplicationDesk.h"

#include <utility>

namespace tv::demo {

void ApplicationDesk::approve(int userId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stylists[userId].state = kApproved;
}

void ApplicationDesk::submitStylist(int userId, StylistForm form) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Stylist& application = m_stylists[userId];
    // An approved stylist keeps both state and form; in any other state a new submission replaces
    // the form and needs two looks again.
    if (application.state == kApproved) return;
    application.form = std::move(form);
    application.state = kUnderReview;
    application.seen = false;
}

int ApplicationDesk::look(int userId, bool* approved) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (approved) *approved = false;
    // Uses find, not operator[], so that asking about an unknown user adds no entry.
    const auto found = m_stylists.find(userId);
    if (found == m_stylists.end()) return kNone;
    Stylist& application = found->second;
    if (application.state != kUnderReview) return application.state;
    if (!application.seen) {
        application.seen = true;
        return kUnderReview;
    }
    application.state = kApproved;
    if (approved) *approved = true;
    return kApproved;
}

int ApplicationDesk::state(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_stylists.find(userId);
    return found == m_stylists.end() ? kNone : found->second.state;
}

void ApplicationDesk::submitCelebrity(int userId, CelebrityForm form) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_celebrities[userId] = std::move(form);
}

bool ApplicationDesk::hasCelebrityApplication(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_celebrities.count(userId) > 0;
}

}  // namespace tv::demo

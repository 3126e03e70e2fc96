/*
 * Holds the users' models in a map that every method reaches under the same mutex. Models and
 * parts go in and out as copies, so callers never hold a reference into the map. seed is meant to
 * come before savePart and changeSex, which otherwise start from an empty default model.
 */
#include "tools/demo-server/ModelState.h"

#include <algorithm>

namespace tv::demo {

std::optional<ModelState::Model> ModelState::model(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_models.find(userId);
    if (found == m_models.end()) return std::nullopt;
    return found->second;
}

ModelState::Model ModelState::seed(int userId, Model model) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // try_emplace leaves an existing model untouched, so a late seed cannot undo saved parts.
    return m_models.try_emplace(userId, std::move(model)).first->second;
}

ModelState::Part ModelState::savePart(int userId, Part part) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Part>& parts = m_models[userId].parts;
    auto stored = std::find_if(parts.begin(), parts.end(), [&part](const Part& entry) {
        return part.id != 0 && entry.id == part.id;
    });
    // Id 0 matched nothing above, so such a part, like one with an unknown id, is now looked up by
    // its point.
    if (stored == parts.end()) {
        stored = std::find_if(parts.begin(), parts.end(),
                              [&part](const Part& entry) { return entry.point == part.point; });
    }
    if (stored == parts.end()) {
        // Counted up before use, so the first id given is 9001; the id the caller sent is dropped.
        part.id = ++m_nextId;
        parts.push_back(part);
        return part;
    }
    // The stored id wins: a part sent with unknown id 5 for a point held under 9001 is saved and
    // returned as 9001.
    part.id = stored->id;
    *stored = part;
    return part;
}

void ModelState::changeSex(int userId, int sex, const std::vector<Part>& look) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Model& model = m_models[userId];
    model.sex = sex;
    for (const Part& piece : look) {
        const auto stored =
            std::find_if(model.parts.begin(), model.parts.end(),
                         [&piece](const Part& entry) { return entry.point == piece.point; });
        if (stored == model.parts.end()) {
            model.parts.push_back(piece);
        } else {
            // Only the picture changes; the part keeps its id, zoom, position and angle.
            stored->imageUrl = piece.imageUrl;
        }
    }
}

}  // namespace tv::demo

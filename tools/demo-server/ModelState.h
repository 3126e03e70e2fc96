#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tv::demo {

// The virtual models the server stores, one per user: its sex as the server counts it (0 male,
// 1 female) and its parts (body pictures, head piece numbers, measurements). Shared by the
// server's threads.
class ModelState {
public:
    struct Part {
        int id = 0;
        int point = 0;
        std::string imageUrl;
        int zoom = 100;
        int left = 0;
        int top = 0;
        int rotationAngle = 0;
    };
    struct Model {
        int sex = 1;
        std::vector<Part> parts;
    };

    std::optional<Model> model(int userId) const;
    // Stores the user's model unless one is stored already; the stored one either way.
    Model seed(int userId, Model model);
    // Replaces the part of the same id (or, for id 0 or an unknown id, of the same point), or
    // adds it with an id of its own. The stored part.
    Part savePart(int userId, Part part);
    // The model takes the other sex with that sex's pictures (`look`); its measurements stay.
    void changeSex(int userId, int sex, const std::vector<Part>& look);

private:
    mutable std::mutex m_mutex;
    std::map<int, Model> m_models;
    int m_nextId = 9000;
};

}  // namespace tv::demo

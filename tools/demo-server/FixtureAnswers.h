#pragma once

#include <string>

#include "tools/demo-server/FixtureStore.h"

namespace tv::demo {

// The demo server's answer files and pictures without a server, for tests and benchmarks that
// answer the client's requests in-process: a command gets its answer file as it stands (the
// answers that roads work out from the server's state are not reproduced), and a picture address
// under `baseUrl` + "/images/" gets the fixture picture's bytes.
class FixtureAnswers {
public:
    explicit FixtureAnswers(std::string baseUrl = "http://demo.test");

    // False, with `error` saying why, when the fixture folder does not load.
    bool load(std::string& error, const std::string& folder = TREV_DEMO_FIXTURE_DIR);

    // "" for a command the table does not answer.
    std::string answer(int command) const;
    // False for an address outside the pictures.
    bool picture(const std::string& url, std::string& bytes) const;

    const std::string& baseUrl() const { return m_baseUrl; }

private:
    std::string m_baseUrl;
    FixtureStore m_store;
};

}  // namespace tv::demo

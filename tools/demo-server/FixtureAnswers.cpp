/*
 * Answers commands and picture addresses straight from a FixtureStore: CommandTable maps a command
 * to its fixture name, and a picture address is cut down to a file name. Load must come first,
 * since the store starts out without answers.
 */
#include "tools/demo-server/FixtureAnswers.h"

#include <utility>

#include "tools/demo-server/CommandTable.h"

namespace tv::demo {

FixtureAnswers::FixtureAnswers(std::string baseUrl) : m_baseUrl(std::move(baseUrl)) {}

bool FixtureAnswers::load(std::string& error, const std::string& folder) {
    return m_store.load(folder, error);
}

std::string FixtureAnswers::answer(int command) const {
    const CommandRoute* route = CommandTable::find(command);
    if (!route || !route->fixture || !m_store.hasAnswer(route->fixture)) return "";
    return m_store.answer(route->fixture, m_baseUrl);
}

bool FixtureAnswers::picture(const std::string& url, std::string& bytes) const {
    const std::string prefix = m_baseUrl + "/images/";
    // The prefix ends in a slash, so what remains is the picture name.
    if (url.compare(0, prefix.size(), prefix) != 0) return false;
    std::string contentType;
    return m_store.readPicture(url.substr(prefix.size()), bytes, contentType);
}

}  // namespace tv::demo

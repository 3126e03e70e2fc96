/*
 * Passes an answer along a list of parsers and stops at the first non-zero result, so registration
 * order decides who gets an answer that two parsers could take. The single instance is made on
 * first use, and its release function is handed to ProcessState at that moment. Parsers must be
 * registered before doRes can find any; with an empty list it returns 0.
 */
#include "protocol/DataHandler.h"

#include <algorithm>
#include <utility>

#include "platform/engine/ProcessState.h"
#include "protocol/IHandler.h"

namespace {

DataHandler* g_dataHandler = nullptr;

}  // namespace

DataHandler* DataHandler::getInstance() {
    if (!g_dataHandler) {
        g_dataHandler = new DataHandler();
        tv::ProcessState::created("DataHandler", &DataHandler::release);
    }
    return g_dataHandler;
}

// The pointer is cleared before the delete runs, so a second call deletes null and a later
// getInstance makes a new dispatcher without parsers.
void DataHandler::release() { delete std::exchange(g_dataHandler, nullptr); }

DataHandler::~DataHandler() = default;

bool DataHandler::registerHandler(int id, std::unique_ptr<IHandler> handler) {
    if (!handler || hasHandler(id)) return false;
    m_handlers.push_back(std::move(handler));
    return true;
}

bool DataHandler::hasHandler(int id) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(),
                       [id](const auto& handler) { return handler->id() == id; });
}

void DataHandler::unRegisterHandler(int id) {
    const auto found = std::find_if(m_handlers.begin(), m_handlers.end(),
                                    [id](const auto& handler) { return handler->id() == id; });
    if (found != m_handlers.end()) m_handlers.erase(found);
}

int DataHandler::doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) {
    // By index: the parsers run foreign code in between (event listeners).
    for (size_t i = 0; i < m_handlers.size(); ++i) {
        // The size is read again on each pass, so a parser appended while an earlier one runs is
        // still offered this answer if nobody before it takes it.
        const int result = m_handlers[i]->doRes(mainCMD, subCMD, body, tag);
        if (result != 0) return result;
    }
    return 0;
}

int DataHandler::doImageRes(const std::string& url, std::vector<char>* body) {
    return m_imageHandler.doRes(url, body);
}

IHandler* DataHandler::handlerAt(size_t index) const {
    return index < m_handlers.size() ? m_handlers[index].get() : nullptr;
}

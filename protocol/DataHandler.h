#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/LoadImageHandler.h"

class IHandler;

// Offers every answer to the registered parsers in registration order until one takes it, and
// hands downloaded pictures to the image cache writer. Owns its parsers. Main thread only.
class DataHandler {
public:
    static DataHandler* getInstance();
    static void release();

    // Appends the parser unless it is null or a registered parser carries `id` (parsers carry
    // id 0, so the numbers used at start-up never refuse one). A refused parser is destroyed.
    bool registerHandler(int id, std::unique_ptr<IHandler> handler);
    bool hasHandler(int id) const;
    // Removes and destroys the first parser carrying `id`.
    void unRegisterHandler(int id);

    // The first non-zero result of the parsers, or 0 when none took the answer.
    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag);
    int doImageRes(const std::string& url, std::vector<char>* body);

    size_t handlerCount() const { return m_handlers.size(); }
    IHandler* handlerAt(size_t index) const;

private:
    DataHandler() = default;
    ~DataHandler();
    DataHandler(const DataHandler&) = delete;
    DataHandler& operator=(const DataHandler&) = delete;

    std::vector<std::unique_ptr<IHandler>> m_handlers;
    LoadImageHandler m_imageHandler;
};

// The app entry's registration of the response parsers, in the order answers are offered to
// them (the table of ResponseHandlers). Returns how many were registered.
int registerProtocolHandlers(DataHandler& dispatcher);

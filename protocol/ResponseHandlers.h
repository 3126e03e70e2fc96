#pragma once

#include <memory>
#include <span>

class DataHandler;
class IHandler;

// The response parsers in the order every answer is offered to them: a row's place in the table
// is its place in that order. A parser not built yet has no creator and its row registers
// nothing, so adding one means giving its row a creator.
class ResponseHandlers {
public:
    using Creator = std::unique_ptr<IHandler> (*)();

    struct Row {
        const char* name;  // the parser's class
        int number;        // the registration number (not stored by the dispatcher)
        Creator create;
    };

    static std::span<const Row> table();
    // Registers every parser that has a creator, in table order. Returns how many were added.
    static int registerAll(DataHandler& dispatcher);
};

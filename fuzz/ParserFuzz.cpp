// Feeds outside answers to every registered response parser through the dispatcher, with the
// command chosen by the input among those the parsers claim. No listener is registered, so each
// record a parser announces must be freed by the parser itself (the leak checker sees the rest).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz/FuzzAppState.h"
#include "fuzz/ParserCommands.h"
#include "fuzz/ParserInput.h"
#include "protocol/DataHandler.h"

namespace {

std::vector<tvfuzz::ParserCommands::Claim>* g_claims = nullptr;

void printClaims(const std::vector<tvfuzz::ParserCommands::Claim>& claims) {
    for (const auto& claim : claims)
        std::fprintf(stderr, "claim %d %d\n", claim.mainCMD, claim.subCMD);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tvfuzz::FuzzAppState::instance();
    DataHandler& dispatcher = *DataHandler::getInstance();
    const int parsers = registerProtocolHandlers(dispatcher);
    g_claims = new std::vector(tvfuzz::ParserCommands::probe(dispatcher));
    // The probe's answers show message boxes whose actions wait in the autorelease pool: one
    // frame frees them before the first input (a leak otherwise, once no frame runs).
    tvfuzz::FuzzAppState::instance().step();
    if (g_claims->empty()) {
        std::fprintf(stderr, "parser_fuzz: no parser claims any command\n");
        std::abort();
    }
    std::fprintf(stderr, "parser_fuzz: %d parsers claim %zu (command, sub-command) pairs\n",
                 parsers, g_claims->size());
    if (std::getenv("TREV_FUZZ_CLAIMS")) printClaims(*g_claims);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tvfuzz::ParserInput input = tvfuzz::ParserInput::read(data, size);
    const auto claim = tvfuzz::ParserCommands::nearest(*g_claims, input.mainCMD, input.subCMD);
    tvfuzz::FuzzAppState& state = tvfuzz::FuzzAppState::instance();
    state.resetForInput(input.mingrenEdition, input.debug);
    DataHandler::getInstance()->doRes(claim.mainCMD, claim.subCMD, &input.body, input.tag);
    state.step();
    return 0;
}

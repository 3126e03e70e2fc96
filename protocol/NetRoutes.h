#pragma once

#include <span>
#include <string>

// The transport's tables: where a main command goes, how its body is formed and whether its
// body may be logged. Addresses and the edition are read when asked, so changed settings apply
// to the next request.
class NetRoutes {
public:
    // Address of a request sent by main command alone.
    static std::string urlFor(int mainCMD);
    // User edition: the body is the caller's text without "BF=".
    static bool isRawBody(int mainCMD);
    // These commands always send "BF={}", whatever the caller gave.
    static bool sendsEmptyObject(int mainCMD);
    // Bodies carrying a password, pay password, SMS code, resident ID number or bank card number
    // never reach the log.
    static bool isSecret(int mainCMD);
    static std::span<const int> secretCommands();

private:
    static const char* platformPath(int mainCMD);
};

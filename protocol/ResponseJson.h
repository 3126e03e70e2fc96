#pragma once

#include <rapidjson/document.h>

#include <string>

#include "protocol/ResponseResult.h"

// Readers the response parsers share on top of the getJson readers: members of a given kind,
// the two answer envelopes, and numbers that must fit an int whatever the server sent.
class ResponseJson {
public:
    using Json = rapidjson::Value;

    // The member when it has that kind; null when it is missing, of another kind, or `value` is
    // not an object.
    static const Json* array(const Json& value, const char* name);
    static const Json* object(const Json& value, const char* name);

    // Calls `visit(const Json&)` for every object entry of the array (null: none).
    template <class Visit>
    static void forEachObject(const Json* list, Visit&& visit) {
        if (!list) return;
        for (const Json& entry : list->GetArray()) {
            if (entry.IsObject()) visit(entry);
        }
    }

    // The app server's envelope.
    static int responseCode(const Json& root);
    static std::string responseMsg(const Json& root);
    // The account and payment platform's envelope.
    static int result(const Json& root);
    static std::string message(const Json& root);

    // An answer's code and text: the app server's "responseCode" and "responseMsg", the
    // platform's "result" (as it is: only 1 is success) and "message", or by edition the app
    // server's in the celebrity edition and the platform's in the user edition.
    enum class Envelope { kAppServer, kPlatform, kByEdition };
    static ResponseResult resultOf(const Json& root, Envelope envelope);

    // Towards zero, held to the int range; not-a-number gives 0.
    static int truncate(double number);
    // The decimal number the text begins with (blanks skipped, the rest ignored); 0 when there is
    // none or it does not fit an int.
    static int leadingInt(const std::string& text);
};

/*
 * Joins the parse errors into one text, a newline-ended line each; no errors give an empty string.
 */
#include "desktop/TourScript.h"

std::string TourScript::errorText() const {
    std::string text;
    for (const Error& error : errors) {
        text += "line " + std::to_string(error.line) + ": " + error.message + "\n";
    }
    return text;
}

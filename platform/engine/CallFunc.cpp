/*
 * Runs the stored function from update, which the inherited step calls once per start; an empty
 * function is skipped.
 */
#include "platform/engine/CallFunc.h"

namespace tv {

CallFunc* CallFunc::create(Function function) {
    return createAutoreleased<CallFunc>(std::move(function));
}

CallFunc::CallFunc(Function function) : m_function(std::move(function)) {}

void CallFunc::update(float) {
    if (m_function) m_function();
}

}  // namespace tv

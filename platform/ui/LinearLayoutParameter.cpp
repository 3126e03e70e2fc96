/*
 * Copies a linear layout parameter, gravity included, behind a base-class pointer.
 */
#include "platform/ui/LinearLayoutParameter.h"

namespace tv {

std::unique_ptr<LayoutParameter> LinearLayoutParameter::clone() const {
    return std::make_unique<LinearLayoutParameter>(*this);
}

}  // namespace tv

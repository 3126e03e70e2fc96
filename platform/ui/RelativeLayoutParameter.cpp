/*
 * Copies a relative layout parameter, both names included, through its copy constructor.
 */
#include "platform/ui/RelativeLayoutParameter.h"

namespace tv {

std::unique_ptr<LayoutParameter> RelativeLayoutParameter::clone() const {
    return std::make_unique<RelativeLayoutParameter>(*this);
}

}  // namespace tv

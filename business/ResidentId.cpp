/*
 * Hands a number to CheckUtil after turning a final "x" into "X"; an "x" elsewhere is left alone.
 */
#include "business/ResidentId.h"

#include "app/CheckUtil.h"

std::string ResidentId::normalised(std::string number) {
    if (!number.empty() && number.back() == 'x') number.back() = 'X';
    return number;
}

bool ResidentId::isValid(const std::string& number) {
    return CheckUtil().checkIDCard(normalised(number));
}

/*
 * Resets the form by assigning a newly built one over it.
 */
#include "app/ShenQingDarenVo.h"

ShenQingDarenVo::ShenQingDarenVo() = default;

void ShenQingDarenVo::clear() { *this = ShenQingDarenVo(); }

#include "app/ShenQingDarenVo.h"

ShenQingDarenVo::ShenQingDarenVo() = default;

/*
 * Constructs the garment, adding category 0 to the base defaults.
 */
#include "protocol/MyKaiFangYiGuiRes.h"

MyKaiFangYiGuiRes::MyKaiFangYiGuiRes() = default;

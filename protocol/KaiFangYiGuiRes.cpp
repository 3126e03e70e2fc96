/*
 * Supplies the defaulted constructor and virtual destructor; header initialisers set the starting
 * values.
 */
#include "protocol/KaiFangYiGuiRes.h"

KaiFangYiGuiRes::KaiFangYiGuiRes() = default;

KaiFangYiGuiRes::~KaiFangYiGuiRes() = default;

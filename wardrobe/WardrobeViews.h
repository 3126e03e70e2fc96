#pragma once

class ViewManger;

// The screens of the wardrobe subsystem, registered with the view manager by the program that links
// them (see ViewRegistrar).
void registerWardrobeViews(ViewManger& views);

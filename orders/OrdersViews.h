#pragma once

class ViewManger;

// The screens of the orders subsystem, registered with the view manager by the program that links
// them (see ViewRegistrar).
void registerOrdersViews(ViewManger& views);

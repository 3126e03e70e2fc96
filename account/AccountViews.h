#pragma once

class ViewManger;

// The screens of the account subsystem, registered with the view manager by the program that links
// them (see ViewRegistrar).
void registerAccountViews(ViewManger& views);

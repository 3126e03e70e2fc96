#pragma once

class ViewManger;

// The screens of the business subsystem, registered with the view manager by the program that links
// them (see ViewRegistrar).
void registerBusinessViews(ViewManger& views);

#pragma once

class ViewManger;

// The screens of the social and content subsystem, registered with the view manager by the
// program that links them (see ViewRegistrar).
void registerSocialViews(ViewManger& views);

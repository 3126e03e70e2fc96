#pragma once

// Hand-over between the order desks and the composition screens: the requester whose order is
// about to be dressed (consumed by the composition), the phrase set of the gift words, and the
// celebrity desk's last tab.
extern int orderuserid;
extern short zengyantype;
extern short starOrderPage;

/*
 * Defines the shared desk hand-over variables with their starting values.
 */
#include "orders/OrderDeskGlobals.h"

int orderuserid = 0;
short zengyantype = 4;
short starOrderPage = 0;

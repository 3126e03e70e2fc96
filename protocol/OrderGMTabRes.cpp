/*
 * Instantiates the page template for its four row types. The row headers must be included first,
 * because destroying the owned rows needs complete classes.
 */
#include "protocol/OrderGMTabRes.h"

#include "protocol/CompleteOrderRes.h"
#include "protocol/WaitingDaPeiRes.h"
#include "protocol/WaitingOrderRes.h"
#include "protocol/WaitingValidateRes.h"

template <class Row>
OrderGMTabRes<Row>::OrderGMTabRes() = default;

template <class Row>
OrderGMTabRes<Row>::~OrderGMTabRes() = default;

template class OrderGMTabRes<WaitingOrderRes>;
template class OrderGMTabRes<WaitingDaPeiRes>;
template class OrderGMTabRes<WaitingValidateRes>;
template class OrderGMTabRes<CompleteOrderRes>;

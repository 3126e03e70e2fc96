/*
 * Starts with empty lists; destruction frees the options they own.
 */
#include "protocol/QueryDingdanNeiRong.h"

QueryDingdanNeiRong::QueryDingdanNeiRong() = default;

QueryDingdanNeiRong::~QueryDingdanNeiRong() = default;

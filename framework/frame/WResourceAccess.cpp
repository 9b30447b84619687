/*
 * Gives the resource-access class its destructor, defaulted and defined out of line.
 */
#include "framework/frame/WResourceAccess.h"

WResourceAccess::~WResourceAccess() = default;

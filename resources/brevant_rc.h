// The resources the calculator links in.
#pragma once

#include "app/platform/afxres.h"

extern const AfxResourceModule brevantResources;

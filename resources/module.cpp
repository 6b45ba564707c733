// Links the calculator's resources into the program, as a resource compiler would.
#include "brevant_rc.h"

const AfxResourceModule& AfxGetResourceModule() {
    return brevantResources;
}

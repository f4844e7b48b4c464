#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildPermeabilityCategory()
{
    // The symbols share their context with the volume symbols.
    CategoryBuilder permeability(PermeabilityCategory, "Permeability", "Permeability",
                                 {"volume unit symbol", "%1 value, %2 unit symbol (permeability)"});

    // Multipliers are Darcy per unit. The Darcy names stay singular except
    // in the plural integer form; the square-micrometer unit's symbol is not
    // among its synonyms (it names the square micrometer of areas).
    permeability.add({
        {Darcy, "Darcy", 1, Default, "Darcy", "Darcy;Darcys;Dar;Darc", "%1 Darcy", "%1 Darcy",
         "%1 Darcys"},
        {MilliDarcy, "mDarcy", 0.001, Common, "Milli-Darcy",
         "Milli-Darcy;MilliDarcy;MilliDar;mDarcy;mDar;mDarc", "%1 Milli-Darcy", "%1 Milli-Darcy",
         "%1 Milli-Darcys"},
        {PermeabilitySquareMicrometer, "µm²", 0.9869233, Common, "squaremicrometers",
         "Permeability;Pµm²;PSquare µm;squaremicrometers;Pµm^2", "%1 micrometers²",
         "%1 micrometer²", "%1 micrometers²"},
    });
    return permeability.category();
}

} // namespace Tavrim

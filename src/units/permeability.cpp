#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildPermeabilityCategory()
{
    // The symbols share their context with the volume symbols.
    CategoryBuilder permeability(PermeabilityCategory, "Permeability", "Permeability",
                                 {"volume unit symbol", "%1 value, %2 unit symbol (permeability)"});

    // Multipliers are Darcy per unit. The darcy lets 1 cm³/s of a fluid of
    // 1 cP through 1 cm² under 1 atm/cm: 1e-12 m² / 1.01325, so the square
    // micrometer is 1.01325 darcy exactly. The Darcy names stay singular
    // except in the plural integer form; the square-micrometer unit's symbol
    // came last to its synonyms: it names the square micrometer of areas
    // first, and a target of this category decides.
    permeability.add({
        {Darcy, Linear, "Darcy", 1, Default, "Darcy", "Darcy;Darcys;Dar;Darc", "%1 Darcy",
         "%1 Darcys", "%1 Darcy"},
        {MilliDarcy, Linear, "mDarcy", 0.001, Common, "Milli-Darcy",
         "Milli-Darcy;MilliDarcy;MilliDar;mDarcy;mDar;mDarc", "%1 Milli-Darcy",
         "%1 Milli-Darcys", "%1 Milli-Darcy"},
        {PermeabilitySquareMicrometer, Linear, "µm²", 1.01325, Common, "squaremicrometers",
         "Permeability;Pµm²;PSquare µm;squaremicrometers;Pµm^2;µm²", "%1 micrometer²",
         "%1 micrometers²"},
    });
    return permeability.category();
}

} // namespace Tavrim

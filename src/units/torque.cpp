#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildTorqueCategory()
{
    CategoryBuilder torque(TorqueCategory, "Torque", "Torque",
                           {"torque unit symbol", "%1 value, %2 unit symbol (torque)"});

    // Multipliers are newton meters per unit.
    UnitSeries newtonMeters(KilonewtonMeter, {"newton meter", "newton meters", "N·m", 1, 0,
                                              "newton metre", "newton metres", "N m;Nm;N*m"},
                            {3, 0, -3});
    newtonMeters[NewtonMeter].registration = Default;
    torque.add(newtonMeters.rows());

    // The pound-force of 4.4482216152605 N on the foot of 0.3048 m and the
    // inch of 0.0254 m, the ounce-force a sixteenth of it, the kilogram-force
    // 9.80665 N on a meter (NIST SP 811, B.8): the doubles nearest to the
    // exact products. The foot-pound of work is in Energy. No name has the
    // word "in" apart, which the program reads as "into".
    torque.add({
        {PoundForceFoot, Linear, "lbf·ft", 1.3558179483314004, Common, "pound-force feet",
         "pound-force foot;pound-force feet;lbf·ft;lbf ft;lbf-ft;lb·ft;lb-ft;lb ft;pound-foot;"
         "pound-feet",
         "%1 pound-force foot", "%1 pound-force feet"},
        {PoundForceInch, Linear, "lbf·in", 0.1129848290276167, Common, "pound-force inches",
         "pound-force inch;pound-force inches;lbf·in;lbf-in;lb·in;lb-in;in-lb;in·lb;"
         "pound-inch;pound-inches",
         "%1 pound-force inch", "%1 pound-force inches"},
        {KilogramForceMeter, Linear, "kgf·m", 9.80665, Plain, "kilogram-force meters",
         "kilogram-force meter;kilogram-force meters;kgf·m;kgf m;kgfm;kp·m;kpm;"
         "kilogram-force metre;kilogram-force metres",
         "%1 kilogram-force meter", "%1 kilogram-force meters"},
        {OunceForceInch, Linear, "ozf·in", 0.0070615518142260437, Plain, "ounce-force inches",
         "ounce-force inch;ounce-force inches;ozf·in;ozf-in;oz·in;oz-in",
         "%1 ounce-force inch", "%1 ounce-force inches"},
    });

    return torque.category();
}

} // namespace Tavrim

#ifndef TAVRIM_IDENTIFIERS_H
#define TAVRIM_IDENTIFIERS_H

namespace Tavrim
{

/// Identifies a unit category. The numbering is stable and part of the API;
/// any int is a valid value, so an unknown id can be asked for safely.
enum CategoryId : int {
    InvalidCategory = -1, ///< The id of a null category
    LengthCategory = 0, ///< 0
    AreaCategory, ///< 1
    VolumeCategory, ///< 2
    TemperatureCategory, ///< 3
    SpeedCategory, ///< 4
    MassCategory, ///< 5
    PressureCategory, ///< 6
    EnergyCategory, ///< 7
    CurrencyCategory, ///< 8
    PowerCategory, ///< 9
    TimeCategory, ///< 10
    FuelEfficiencyCategory, ///< 11
    DensityCategory, ///< 12
    AccelerationCategory, ///< 13
    AngleCategory, ///< 14
    FrequencyCategory, ///< 15
    ForceCategory, ///< 16
    ThermalConductivityCategory, ///< 17
    ThermalFluxDensityCategory, ///< 18
    ThermalGenerationCategory, ///< 19
    VoltageCategory, ///< 20
    ElectricalCurrentCategory, ///< 21
    ResistanceCategory, ///< 22
    PermeabilityCategory, ///< 23
    BinaryDataCategory, ///< 24
    DataRateCategory, ///< 25
    TorqueCategory, ///< 26
    ElectricChargeCategory, ///< 27
    VolumetricFlowCategory, ///< 28
    ElectricVehicleConsumptionCategory, ///< 29
};

/// Identifies a unit; unique over the whole catalogue. Each category owns a
/// block of numbers, listed here in category order.
enum UnitId : int {
    InvalidUnit = -1, ///< The id of a null unit

    // Length
    Yottameter = 2000, ///< Ym
    Zettameter = 2001, ///< Zm
    Exameter = 2002, ///< Em
    Petameter = 2003, ///< Pm
    Terameter = 2004, ///< Tm
    Gigameter = 2005, ///< Gm
    Megameter = 2006, ///< Mm
    Kilometer = 2007, ///< km
    Hectometer = 2008, ///< hm
    Decameter = 2009, ///< dam
    Meter = 2010, ///< m
    Decimeter = 2011, ///< dm
    Centimeter = 2012, ///< cm
    Millimeter = 2013, ///< mm
    Micrometer = 2014, ///< µm
    Nanometer = 2015, ///< nm
    Picometer = 2016, ///< pm
    Femtometer = 2017, ///< fm
    Attometer = 2018, ///< am
    Zeptometer = 2019, ///< zm
    Yoctometer = 2020, ///< ym
    Inch = 2021, ///< in
    Foot = 2022, ///< ft
    Yard = 2023, ///< yd
    Mile = 2024, ///< mi
    NauticalMile = 2025, ///< nmi
    LightYear = 2026, ///< ly
    Parsec = 2027, ///< pc
    AstronomicalUnit = 2028, ///< au
    Thou = 2029, ///< thou
    Angstrom = 2030, ///< Å
    Furlong = 2031, ///< fur
    Chain = 2032, ///< ch
    Rod = 2033, ///< rd
    Fathom = 2034, ///< ftm
    League = 2035, ///< lea
    Hand = 2036, ///< hand
    TypographicPoint = 2037, ///< DTP pt
    Pica = 2038, ///< pica

    // Area
    SquareYottameter = 1000, ///< Ym²
    SquareZettameter = 1001, ///< Zm²
    SquareExameter = 1002, ///< Em²
    SquarePetameter = 1003, ///< Pm²
    SquareTerameter = 1004, ///< Tm²
    SquareGigameter = 1005, ///< Gm²
    SquareMegameter = 1006, ///< Mm²
    SquareKilometer = 1007, ///< km²
    SquareHectometer = 1008, ///< hm²
    SquareDecameter = 1009, ///< dam²
    SquareMeter = 1010, ///< m²
    SquareDecimeter = 1011, ///< dm²
    SquareCentimeter = 1012, ///< cm²
    SquareMillimeter = 1013, ///< mm²
    SquareMicrometer = 1014, ///< µm²
    SquareNanometer = 1015, ///< nm²
    SquarePicometer = 1016, ///< pm²
    SquareFemtometer = 1017, ///< fm²
    SquareAttometer = 1018, ///< am²
    SquareZeptometer = 1019, ///< zm²
    SquareYoctometer = 1020, ///< ym²
    Acre = 1021, ///< acre
    SquareFoot = 1022, ///< ft²
    SquareInch = 1023, ///< in²
    SquareMile = 1024, ///< mi²
    SquareYard = 1025, ///< yd²

    // Volume
    CubicYottameter = 3000, ///< Ym³
    CubicZettameter = 3001, ///< Zm³
    CubicExameter = 3002, ///< Em³
    CubicPetameter = 3003, ///< Pm³
    CubicTerameter = 3004, ///< Tm³
    CubicGigameter = 3005, ///< Gm³
    CubicMegameter = 3006, ///< Mm³
    CubicKilometer = 3007, ///< km³
    CubicHectometer = 3008, ///< hm³
    CubicDecameter = 3009, ///< dam³
    CubicMeter = 3010, ///< m³
    CubicDecimeter = 3011, ///< dm³
    CubicCentimeter = 3012, ///< cm³
    CubicMillimeter = 3013, ///< mm³
    CubicMicrometer = 3014, ///< µm³
    CubicNanometer = 3015, ///< nm³
    CubicPicometer = 3016, ///< pm³
    CubicFemtometer = 3017, ///< fm³
    CubicAttometer = 3018, ///< am³
    CubicZeptometer = 3019, ///< zm³
    CubicYoctometer = 3020, ///< ym³
    Yottaliter = 3021, ///< Yl
    Zettaliter = 3022, ///< Zl
    Exaliter = 3023, ///< El
    Petaliter = 3024, ///< Pl
    Teraliter = 3025, ///< Tl
    Gigaliter = 3026, ///< Gl
    Megaliter = 3027, ///< Ml
    Kiloliter = 3028, ///< kl
    Hectoliter = 3029, ///< hl
    Decaliter = 3030, ///< dal
    Liter = 3031, ///< l
    Deciliter = 3032, ///< dl
    Centiliter = 3033, ///< cl
    Milliliter = 3034, ///< ml
    Microliter = 3035, ///< µl
    Nanoliter = 3036, ///< nl
    Picoliter = 3037, ///< pl
    Femtoliter = 3038, ///< fl
    Attoliter = 3039, ///< al
    Zeptoliter = 3040, ///< zl
    Yoctoliter = 3041, ///< yl
    CubicFoot = 3042, ///< ft³
    CubicInch = 3043, ///< in³
    CubicMile = 3044, ///< mi³
    FluidOunce = 3045, ///< fl.oz.
    Cup = 3046, ///< cp
    Teaspoon = 3047, ///< tsp
    Tablespoon = 3048, ///< tbsp
    UsGallon = 3049, ///< gal
    ImperialPint = 3050, ///< pt
    OilBarrel = 3051, ///< bbl
    ImperialGallon = 3052, ///< imp gal
    UsPint = 3053, ///< US pt
    UsQuart = 3054, ///< qt
    ImperialQuart = 3055, ///< imp qt
    UsTablespoon = 3056, ///< US tbsp
    UsTeaspoon = 3057, ///< US tsp
    ImperialFluidOunce = 3058, ///< imp fl oz
    CubicYard = 3059, ///< yd³
    AcreFoot = 3060, ///< ac·ft

    // Temperature
    Kelvin = 6000, ///< K
    Celsius = 6001, ///< °C
    Fahrenheit = 6002, ///< °F
    Rankine = 6003, ///< R
    Delisle = 6004, ///< °De
    DegreeNewton = 6005, ///< °N
    Reaumur = 6006, ///< °Ré
    Romer = 6007, ///< °Rø

    // Speed
    MeterPerSecond = 9000, ///< m/s
    KilometerPerHour = 9001, ///< km/h
    MilePerHour = 9002, ///< mph
    FootPerSecond = 9003, ///< ft/s
    InchPerSecond = 9004, ///< in/s
    Knot = 9005, ///< kt
    Mach = 9006, ///< Ma
    SpeedOfLight = 9007, ///< c
    Beaufort = 9008, ///< bft
    FootPerMinute = 9009, ///< ft/min
    KilometerPerSecond = 9010, ///< km/s
    MinutePerKilometer = 9011, ///< min/km
    MinutePerMile = 9012, ///< min/mi

    // Mass
    Yottagram = 4000, ///< Yg
    Zettagram = 4001, ///< Zg
    Exagram = 4002, ///< Eg
    Petagram = 4003, ///< Pg
    Teragram = 4004, ///< Tg
    Gigagram = 4005, ///< Gg
    Megagram = 4006, ///< Mg
    Kilogram = 4007, ///< kg
    Hectogram = 4008, ///< hg
    Decagram = 4009, ///< dag
    Gram = 4010, ///< g
    Decigram = 4011, ///< dg
    Centigram = 4012, ///< cg
    Milligram = 4013, ///< mg
    Microgram = 4014, ///< µg
    Nanogram = 4015, ///< ng
    Picogram = 4016, ///< pg
    Femtogram = 4017, ///< fg
    Attogram = 4018, ///< ag
    Zeptogram = 4019, ///< zg
    Yoctogram = 4020, ///< yg
    Ton = 4021, ///< t
    Carat = 4022, ///< CD
    Pound = 4023, ///< lb
    Ounce = 4024, ///< oz
    TroyOunce = 4025, ///< t oz
    MassNewton = 4026, ///< N
    MassKilonewton = 4027, ///< kN
    Stone = 4028, ///< st
    ShortTon = 4029, ///< tn
    LongTon = 4030, ///< long tn
    ShortHundredweight = 4031, ///< sh cwt
    LongHundredweight = 4032, ///< cwt
    Grain = 4033, ///< gr
    Dalton = 4034, ///< Da

    // Pressure
    Yottapascal = 5000, ///< YPa
    Zettapascal = 5001, ///< ZPa
    Exapascal = 5002, ///< EPa
    Petapascal = 5003, ///< PPa
    Terapascal = 5004, ///< TPa
    Gigapascal = 5005, ///< GPa
    Megapascal = 5006, ///< MPa
    Kilopascal = 5007, ///< kPa
    Hectopascal = 5008, ///< hPa
    Decapascal = 5009, ///< daPa
    Pascal = 5010, ///< Pa
    Decipascal = 5011, ///< dPa
    Centipascal = 5012, ///< cPa
    Millipascal = 5013, ///< mPa
    Micropascal = 5014, ///< µPa
    Nanopascal = 5015, ///< nPa
    Picopascal = 5016, ///< pPa
    Femtopascal = 5017, ///< fPa
    Attopascal = 5018, ///< aPa
    Zeptopascal = 5019, ///< zPa
    Yoctopascal = 5020, ///< yPa
    Bar = 5021, ///< bar
    Millibar = 5022, ///< mbar
    Decibar = 5023, ///< dbar
    Torr = 5024, ///< Torr
    TechnicalAtmosphere = 5025, ///< at
    Atmosphere = 5026, ///< atm
    PoundForcePerSquareInch = 5027, ///< psi
    InchOfMercury = 5028, ///< inHg
    MillimeterOfMercury = 5029, ///< mmHg
    MillimeterOfWater = 5030, ///< mmH₂O
    CentimeterOfWater = 5031, ///< cmH₂O
    InchOfWater = 5032, ///< inH₂O
    KilopoundForcePerSquareInch = 5033, ///< ksi
    PoundForcePerSquareFoot = 5034, ///< psf

    // Energy
    Yottajoule = 7000, ///< YJ
    Zettajoule = 7001, ///< ZJ
    Exajoule = 7002, ///< EJ
    Petajoule = 7003, ///< PJ
    Terajoule = 7004, ///< TJ
    Gigajoule = 7005, ///< GJ
    Megajoule = 7006, ///< MJ
    Kilojoule = 7007, ///< kJ
    Hectojoule = 7008, ///< hJ
    Decajoule = 7009, ///< daJ
    Joule = 7010, ///< J
    Decijoule = 7011, ///< dJ
    Centijoule = 7012, ///< cJ
    Millijoule = 7013, ///< mJ
    Microjoule = 7014, ///< µJ
    Nanojoule = 7015, ///< nJ
    Picojoule = 7016, ///< pJ
    Femtojoule = 7017, ///< fJ
    Attojoule = 7018, ///< aJ
    Zeptojoule = 7019, ///< zJ
    Yoctojoule = 7020, ///< yJ
    GuidelineDailyAmount = 7021, ///< GDA
    Electronvolt = 7022, ///< eV
    Rydberg = 7023, ///< Ry
    Kilocalorie = 7024, ///< kcal
    PhotonWavelength = 7025, ///< nm
    KilojoulePerMole = 7026, ///< kJ/mol
    JoulePerMole = 7027, ///< J/mol
    BritishThermalUnit = 7028, ///< BTU
    Erg = 7029, ///< Erg
    WattHour = 7030, ///< Wh
    KilowattHour = 7031, ///< kWh
    MegawattHour = 7032, ///< MWh
    GigawattHour = 7033, ///< GWh
    TerawattHour = 7034, ///< TWh
    Calorie = 7035, ///< cal
    UsTherm = 7036, ///< thm
    EcTherm = 7037, ///< EC therm
    TonOfTnt = 7038, ///< tTNT
    KilotonOfTnt = 7039, ///< ktTNT
    MegatonOfTnt = 7040, ///< MtTNT
    TonneOfOilEquivalent = 7041, ///< toe
    FootPoundForce = 7042, ///< ft·lbf

    // Currency
    Eur = 8000, ///< EUR, Euro
    Ats = 8001, ///< ATS, Austrian Schilling
    Bef = 8002, ///< BEF, Belgian Franc
    Nlg = 8003, ///< NLG, Netherlands Guilder
    Fim = 8004, ///< FIM, Finnish Markka
    Frf = 8005, ///< FRF, French Franc
    Dem = 8006, ///< DEM, German Mark
    Iep = 8007, ///< IEP, Irish Pound
    Itl = 8008, ///< ITL, Italian Lira
    Luf = 8009, ///< LUF, Luxembourgish Franc
    Pte = 8010, ///< PTE, Portuguese Escudo
    Esp = 8011, ///< ESP, Spanish Peseta
    Grd = 8012, ///< GRD, Greek Drachma
    Sit = 8013, ///< SIT, Slovenian Tolar
    Cyp = 8014, ///< CYP, Cypriot Pound
    Mtl = 8015, ///< MTL, Maltese Lira
    Skk = 8016, ///< SKK, Slovak Koruna
    Usd = 8017, ///< USD, United States Dollar
    Jpy = 8018, ///< JPY, Japanese Yen
    Bgn = 8019, ///< BGN, Bulgarian Lev
    Czk = 8020, ///< CZK, Czech Koruna
    Dkk = 8021, ///< DKK, Danish Krone
    Eek = 8022, ///< EEK, Estonian Kroon
    Gbp = 8023, ///< GBP, British Pound
    Huf = 8024, ///< HUF, Hungarian Forint
    Ltl = 8025, ///< LTL, Lithuanian Litas
    Lvl = 8026, ///< LVL, Latvian Lats
    Pln = 8027, ///< PLN, Polish Zloty
    Ron = 8028, ///< RON, Romanian Leu
    Sek = 8029, ///< SEK, Swedish Krona
    Chf = 8030, ///< CHF, Swiss Franc
    Nok = 8031, ///< NOK, Norwegian Krone
    Hrk = 8032, ///< HRK, Croatian Kuna
    Rub = 8033, ///< RUB, Russian Ruble
    Try = 8034, ///< TRY, Turkish Lira
    Aud = 8035, ///< AUD, Australian Dollar
    Brl = 8036, ///< BRL, Brazilian Real
    Cad = 8037, ///< CAD, Canadian Dollar
    Cny = 8038, ///< CNY, Chinese Yuan
    Hkd = 8039, ///< HKD, Hong Kong Dollar
    Idr = 8040, ///< IDR, Indonesian Rupiah
    Inr = 8041, ///< INR, Indian Rupee
    Krw = 8042, ///< KRW, Korean Won
    Mxn = 8043, ///< MXN, Mexican Peso
    Myr = 8044, ///< MYR, Malaysian Ringgit
    Nzd = 8045, ///< NZD, New Zealand Dollar
    Php = 8046, ///< PHP, Philippine Peso
    Sgd = 8047, ///< SGD, Singapore Dollar
    Thb = 8048, ///< THB, Thai Baht
    Zar = 8049, ///< ZAR, South African Rand
    Ils = 8050, ///< ILS, Israeli New Shekel
    Isk = 8051, ///< ISK, Icelandic Krona

    // Power
    Yottawatt = 10000, ///< YW
    Zettawatt = 10001, ///< ZW
    Exawatt = 10002, ///< EW
    Petawatt = 10003, ///< PW
    Terawatt = 10004, ///< TW
    Gigawatt = 10005, ///< GW
    Megawatt = 10006, ///< MW
    Kilowatt = 10007, ///< kW
    Hectowatt = 10008, ///< hW
    Decawatt = 10009, ///< daW
    Watt = 10010, ///< W
    Deciwatt = 10011, ///< dW
    Centiwatt = 10012, ///< cW
    Milliwatt = 10013, ///< mW
    Microwatt = 10014, ///< µW
    Nanowatt = 10015, ///< nW
    Picowatt = 10016, ///< pW
    Femtowatt = 10017, ///< fW
    Attowatt = 10018, ///< aW
    Zeptowatt = 10019, ///< zW
    Yoctowatt = 10020, ///< yW
    Horsepower = 10021, ///< hp
    DecibelKilowatt = 10022, ///< dBk
    DecibelWatt = 10023, ///< dBW
    DecibelMilliwatt = 10024, ///< dBm
    DecibelMicrowatt = 10025, ///< dBµW
    MechanicalHorsepower = 10026, ///< hp(I)
    ElectricHorsepower = 10027, ///< hp(E)
    BtuPerHour = 10028, ///< Btu/h
    TonOfRefrigeration = 10029, ///< TR

    // Time
    Yottasecond = 11000, ///< Ys
    Zettasecond = 11001, ///< Zs
    Exasecond = 11002, ///< Es
    Petasecond = 11003, ///< Ps
    Terasecond = 11004, ///< Ts
    Gigasecond = 11005, ///< Gs
    Megasecond = 11006, ///< Ms
    Kilosecond = 11007, ///< ks
    Hectosecond = 11008, ///< hs
    Decasecond = 11009, ///< das
    Second = 11010, ///< s
    Decisecond = 11011, ///< ds
    Centisecond = 11012, ///< cs
    Millisecond = 11013, ///< ms
    Microsecond = 11014, ///< µs
    Nanosecond = 11015, ///< ns
    Picosecond = 11016, ///< ps
    Femtosecond = 11017, ///< fs
    Attosecond = 11018, ///< as
    Zeptosecond = 11019, ///< zs
    Yoctosecond = 11020, ///< ys
    Minute = 11021, ///< min
    Hour = 11022, ///< h
    Day = 11023, ///< d
    Week = 11024, ///< w
    JulianYear = 11025, ///< a
    LeapYear = 11026, ///< lpy
    Year = 11027, ///< y
    Month = 11028, ///< mo
    Fortnight = 11029, ///< fortnight
    Decade = 11030, ///< decade
    Century = 11031, ///< century
    Millennium = 11032, ///< millennium

    // Fuel efficiency
    LiterPer100Kilometers = 12000, ///< l/100 km
    MilePerUsGallon = 12001, ///< mpg
    MilePerImperialGallon = 12002, ///< mpg (imperial)
    KilometerPerLiter = 12003, ///< kmpl

    // Density
    KilogramPerCubicMeter = 13010, ///< kg/m³
    KilogramPerLiter = 13021, ///< kg/l
    GramPerLiter = 13022, ///< g/l
    GramPerMilliliter = 13023, ///< g/ml
    OuncePerCubicInch = 13024, ///< oz/in³
    OuncePerCubicFoot = 13025, ///< oz/ft³
    PoundPerCubicInch = 13027, ///< lb/in³
    PoundPerCubicFoot = 13028, ///< lb/ft³
    PoundPerCubicYard = 13029, ///< lb/yd³

    // Acceleration
    MeterPerSecondSquared = 14000, ///< m/s²
    FootPerSecondSquared = 14001, ///< ft/s²
    StandardGravity = 14002, ///< g

    // Angle
    Degree = 16000, ///< °
    Radian = 16001, ///< rad
    Gradian = 16002, ///< grad
    ArcMinute = 16003, ///< '
    ArcSecond = 16004, ///< "
    Turn = 16005, ///< tr
    Milliradian = 16006, ///< mrad
    NatoMil = 16007, ///< mil

    // Frequency
    Yottahertz = 17000, ///< YHz
    Zettahertz = 17001, ///< ZHz
    Exahertz = 17002, ///< EHz
    Petahertz = 17003, ///< PHz
    Terahertz = 17004, ///< THz
    Gigahertz = 17005, ///< GHz
    Megahertz = 17006, ///< MHz
    Kilohertz = 17007, ///< kHz
    Hectohertz = 17008, ///< hHz
    Decahertz = 17009, ///< daHz
    Hertz = 17010, ///< Hz
    Decihertz = 17011, ///< dHz
    Centihertz = 17012, ///< cHz
    Millihertz = 17013, ///< mHz
    Microhertz = 17014, ///< µHz
    Nanohertz = 17015, ///< nHz
    Picohertz = 17016, ///< pHz
    Femtohertz = 17017, ///< fHz
    Attohertz = 17018, ///< aHz
    Zeptohertz = 17019, ///< zHz
    Yoctohertz = 17020, ///< yHz
    RevolutionPerMinute = 17021, ///< RPM

    // Force
    Yottanewton = 15000, ///< YN
    Zettanewton = 15001, ///< ZN
    Exanewton = 15002, ///< EN
    Petanewton = 15003, ///< PN
    Teranewton = 15004, ///< TN
    Giganewton = 15005, ///< GN
    Meganewton = 15006, ///< MN
    Kilonewton = 15007, ///< kN
    Hectonewton = 15008, ///< hN
    Decanewton = 15009, ///< daN
    Newton = 15010, ///< N
    Decinewton = 15011, ///< dN
    Centinewton = 15012, ///< cN
    Millinewton = 15013, ///< mN
    Micronewton = 15014, ///< µN
    Nanonewton = 15015, ///< nN
    Piconewton = 15016, ///< pN
    Femtonewton = 15017, ///< fN
    Attonewton = 15018, ///< aN
    Zeptonewton = 15019, ///< zN
    Yoctonewton = 15020, ///< yN
    Dyne = 15021, ///< dyn
    Kilopond = 15022, ///< kp
    PoundForce = 15023, ///< lbf
    Poundal = 15024, ///< pdl

    // Thermal conductivity
    WattPerMeterKelvin = 18000, ///< W/m·K
    BtuPerFootHourDegreeFahrenheit = 18001, ///< Btu/ft·hr·°F
    BtuPerSquareFootHourDegreeFahrenheitPerInch = 18002, ///< Btu/ft²·hr·°F/in

    // Thermal flux density
    WattPerSquareMeter = 19000, ///< W/m²
    BtuPerHourPerSquareFoot = 19001, ///< Btu/hr/ft²

    // Thermal generation
    WattPerCubicMeter = 20000, ///< W/m³
    BtuPerHourPerCubicFoot = 20001, ///< Btu/hr/ft³

    // Voltage
    Yottavolt = 30000, ///< YV
    Zettavolt = 30001, ///< ZV
    Exavolt = 30002, ///< EV
    Petavolt = 30003, ///< PV
    Teravolt = 30004, ///< TV
    Gigavolt = 30005, ///< GV
    Megavolt = 30006, ///< MV
    Kilovolt = 30007, ///< kV
    Hectovolt = 30008, ///< hV
    Decavolt = 30009, ///< daV
    Volt = 30010, ///< V
    Decivolt = 30011, ///< dV
    Centivolt = 30012, ///< cV
    Millivolt = 30013, ///< mV
    Microvolt = 30014, ///< µV
    Nanovolt = 30015, ///< nV
    Picovolt = 30016, ///< pV
    Femtovolt = 30017, ///< fV
    Attovolt = 30018, ///< aV
    Zeptovolt = 30019, ///< zV
    Yoctovolt = 30020, ///< yV
    Statvolt = 30021, ///< stV

    // Electrical current
    Yottaampere = 31000, ///< YA
    Zettaampere = 31001, ///< ZA
    Exaampere = 31002, ///< EA
    Petaampere = 31003, ///< PA
    Teraampere = 31004, ///< TA
    Gigaampere = 31005, ///< GA
    Megaampere = 31006, ///< MA
    Kiloampere = 31007, ///< kA
    Hectoampere = 31008, ///< hA
    Decaampere = 31009, ///< daA
    Ampere = 31010, ///< A
    Deciampere = 31011, ///< dA
    Centiampere = 31012, ///< cA
    Milliampere = 31013, ///< mA
    Microampere = 31014, ///< µA
    Nanoampere = 31015, ///< nA
    Picoampere = 31016, ///< pA
    Femtoampere = 31017, ///< fA
    Attoampere = 31018, ///< aA
    Zeptoampere = 31019, ///< zA
    Yoctoampere = 31020, ///< yA

    // Resistance
    Yottaohm = 32000, ///< YΩ
    Zettaohm = 32001, ///< ZΩ
    Exaohm = 32002, ///< EΩ
    Petaohm = 32003, ///< PΩ
    Teraohm = 32004, ///< TΩ
    Gigaohm = 32005, ///< GΩ
    Megaohm = 32006, ///< MΩ
    Kiloohm = 32007, ///< kΩ
    Hectoohm = 32008, ///< hΩ
    Decaohm = 32009, ///< daΩ
    Ohm = 32010, ///< Ω
    Deciohm = 32011, ///< dΩ
    Centiohm = 32012, ///< cΩ
    Milliohm = 32013, ///< mΩ
    Microohm = 32014, ///< µΩ
    Nanoohm = 32015, ///< nΩ
    Picoohm = 32016, ///< pΩ
    Femtoohm = 32017, ///< fΩ
    Attoohm = 32018, ///< aΩ
    Zeptoohm = 32019, ///< zΩ
    Yoctoohm = 32020, ///< yΩ

    // Permeability
    Darcy = 33000, ///< Darcy
    MilliDarcy = 33001, ///< mDarcy
    PermeabilitySquareMicrometer = 33002, ///< µm²

    // Binary data
    Yobibyte = 34000, ///< YiB
    Yobibit = 34001, ///< Yib
    Yottabyte = 34002, ///< YB
    Yottabit = 34003, ///< Yb
    Zebibyte = 34004, ///< ZiB
    Zebibit = 34005, ///< Zib
    Zettabyte = 34006, ///< ZB
    Zettabit = 34007, ///< Zb
    Exbibyte = 34008, ///< EiB
    Exbibit = 34009, ///< Eib
    Exabyte = 34010, ///< EB
    Exabit = 34011, ///< Eb
    Pebibyte = 34012, ///< PiB
    Pebibit = 34013, ///< Pib
    Petabyte = 34014, ///< PB
    Petabit = 34015, ///< Pb
    Tebibyte = 34016, ///< TiB
    Tebibit = 34017, ///< Tib
    Terabyte = 34018, ///< TB
    Terabit = 34019, ///< Tb
    Gibibyte = 34020, ///< GiB
    Gibibit = 34021, ///< Gib
    Gigabyte = 34022, ///< GB
    Gigabit = 34023, ///< Gb
    Mebibyte = 34024, ///< MiB
    Mebibit = 34025, ///< Mib
    Megabyte = 34026, ///< MB
    Megabit = 34027, ///< Mb
    Kibibyte = 34028, ///< KiB
    Kibibit = 34029, ///< Kib
    Kilobyte = 34030, ///< kB
    Kilobit = 34031, ///< kb
    Byte = 34032, ///< B
    Bit = 34033, ///< b

    // Data rate
    BitPerSecond = 35000, ///< bit/s
    KilobitPerSecond = 35001, ///< kbit/s
    MegabitPerSecond = 35002, ///< Mbit/s
    GigabitPerSecond = 35003, ///< Gbit/s
    TerabitPerSecond = 35004, ///< Tbit/s
    PetabitPerSecond = 35005, ///< Pbit/s
    BytePerSecond = 35006, ///< B/s
    KilobytePerSecond = 35007, ///< kB/s
    MegabytePerSecond = 35008, ///< MB/s
    GigabytePerSecond = 35009, ///< GB/s
    TerabytePerSecond = 35010, ///< TB/s
    KibibytePerSecond = 35011, ///< KiB/s
    MebibytePerSecond = 35012, ///< MiB/s
    GibibytePerSecond = 35013, ///< GiB/s
    TebibytePerSecond = 35014, ///< TiB/s

    // Torque
    KilonewtonMeter = 36000, ///< kN·m
    NewtonMeter = 36001, ///< N·m
    MillinewtonMeter = 36002, ///< mN·m
    PoundForceFoot = 36003, ///< lbf·ft
    PoundForceInch = 36004, ///< lbf·in
    KilogramForceMeter = 36005, ///< kgf·m
    OunceForceInch = 36006, ///< ozf·in

    // Electric charge
    Kilocoulomb = 37000, ///< kC
    Coulomb = 37001, ///< C
    Millicoulomb = 37002, ///< mC
    Microcoulomb = 37003, ///< µC
    Nanocoulomb = 37004, ///< nC
    KiloampereHour = 37005, ///< kAh
    AmpereHour = 37006, ///< Ah
    MilliampereHour = 37007, ///< mAh

    // Volumetric flow
    CubicMeterPerSecond = 38000, ///< m³/s
    CubicMeterPerHour = 38001, ///< m³/h
    LiterPerSecond = 38002, ///< l/s
    LiterPerMinute = 38003, ///< l/min
    LiterPerHour = 38004, ///< l/h
    UsGallonPerMinute = 38005, ///< gpm
    ImperialGallonPerMinute = 38006, ///< imp gpm
    CubicFootPerMinute = 38007, ///< cfm

    // Electric vehicle consumption
    KilowattHourPer100Kilometers = 39000, ///< kWh/100 km
    WattHourPerKilometer = 39001, ///< Wh/km
    WattHourPerMile = 39002, ///< Wh/mi
    KilometerPerKilowattHour = 39003, ///< km/kWh
    MilePerKilowattHour = 39004, ///< mi/kWh
};

} // namespace Tavrim

#endif

// Fields of RegApartadoN (section N, regional deductions),
// by offset from the start of the block.
// One line per field, in offset order; each section adds here the fields it reads or writes.
#pragma once

#include <cstdint>

#include "ximardol/Acceso.h"

namespace ximardol::ApartadoN {

// Member arrays are ImportesMiembro (total, declarant, spouse, first child, second child); a coded entry is a member
// code byte and, 8 bytes after it, an amount. "Entered" marks what the section reads and never computes.
// Region 4.
inline constexpr CampoMiembro<RegApartadoN> Comunidad4Mayores{0};                 // persons born before 1935
// Every CampoMiembro field here spans 40 bytes, five doubles, so this array runs from 40 to 79 and
// the next one starts at 80.
inline constexpr CampoMiembro<RegApartadoN> Comunidad4DeduccionEdad{40};
inline constexpr CampoMiembro<RegApartadoN> Comunidad4Descendientes{80};
inline constexpr CampoMiembro<RegApartadoN> Comunidad4DeduccionDescendientes{120};
// Six single doubles at 160, 168, 176, 184, 192 and 200 fill the gap up to the member array at
// 208. Each offset is a written-out literal, so moving one field shifts no other, and overlaps
// have to be checked by hand.
inline constexpr CampoDouble<RegApartadoN> Comunidad4DescendientesComunes{160};     // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad4DescendientesDeclarante{168};  // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad4DescendientesConyuge{176};     // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad4DescendientesHijo1{184};       // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad4DescendientesHijo2{192};       // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad4DescendientesTotal{200};       // entered
// Runs from 208 to 247. The three entered amounts at 248, 256 and 264 follow it directly.
inline constexpr CampoMiembro<RegApartadoN> Comunidad4DeduccionImportes{208};
inline constexpr CampoDouble<RegApartadoN> Comunidad4ImporteA{248};                 // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad4ImporteBDeclarante{256};       // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad4ImporteBConyuge{264};          // entered
// Runs from 272 to 311, so the first coded entry starts at 312.
inline constexpr CampoMiembro<RegApartadoN> Comunidad4DeduccionEntradas{272};
// Five entries 16 bytes apart, each with its amount 8 bytes after its code. The fifth entry's code
// is at 376 and its amount at 384, so the run ends at 392, where Comunidad4Deduccion25 begins.
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad4CodigoEntrada{312, 16, 5};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad4ImporteEntrada{320, 16, 5};       // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad4Deduccion25{392};
// Two entries of 32 bytes each: a code byte, then the base at +8, the thousands cap at +16 and the
// amount cap at +24. The second entry starts at 464, with its base at 472.
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad4CodigoBase{432, 32, 2};     // entered
inline constexpr Columna<RegApartadoN, double> Comunidad4Base{440, 32, 2};                 // entered
// By the units noted beside it, a stored 12 stands for a cap of 12,000.
inline constexpr Columna<RegApartadoN, double> Comunidad4MilesTope{448, 32, 2};            // entered, units of 1,000
inline constexpr Columna<RegApartadoN, double> Comunidad4ImporteTope{456, 32, 2};          // entered
// Starts at 496, which is where the second 32-byte entry ends (464 + 32).
inline constexpr CampoMiembro<RegApartadoN> Comunidad4Total{496};
// Region 8.
inline constexpr CampoMiembro<RegApartadoN> Comunidad8Unidades{536};               // copy of the entered units
inline constexpr CampoMiembro<RegApartadoN> Comunidad8ImporteFijo{576};
// A single byte at 616. The double after it starts at 624, the next multiple of 8.
inline constexpr CampoByte<RegApartadoN> Comunidad8Aplica{616};                    // entered, 1 = applies
inline constexpr CampoDouble<RegApartadoN> Comunidad8NumeroUnidades{624};          // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad8Descendientes{632};
inline constexpr CampoMiembro<RegApartadoN> Comunidad8ImporteUnidades{672};
inline constexpr CampoMiembro<RegApartadoN> Comunidad8DeduccionDescendientes{712};
// Five doubles 8 bytes apart, one per class: class 1 at 752 and class 5 at 784. The declarant and
// spouse columns repeat this pattern at 792 and 832, each 40 bytes further on.
inline constexpr Columna<RegApartadoN, double> Comunidad8ClasesComunes{752, 8, 5};     // entered, classes 1 to 5
inline constexpr Columna<RegApartadoN, double> Comunidad8ClasesDeclarante{792, 8, 5};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad8ClasesConyuge{832, 8, 5};     // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad8Total1{872};
inline constexpr CampoMiembro<RegApartadoN> Comunidad8DeduccionA{912};
// Three entries of 16 bytes, with codes at 952, 968 and 984 and each amount 8 bytes after its
// code. The last entry ends at 1000, where Comunidad8DeduccionB begins.
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad8CodigoEntradaA{952, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad8ImporteEntradaA{960, 16, 3};       // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad8DeduccionB{1000};
// Same layout as the entries A, 88 bytes further on: codes at 1040, 1056 and 1072.
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad8CodigoEntradaB{1040, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad8ImporteEntradaB{1048, 16, 3};       // entered
// Comunidad8Total1 at 872 sits before the A and B deductions; this second total comes after both
// of them.
inline constexpr CampoMiembro<RegApartadoN> Comunidad8Total2{1088};
// Region 9.
inline constexpr CampoMiembro<RegApartadoN> Comunidad9Descendientes{1128};
inline constexpr CampoMiembro<RegApartadoN> Comunidad9DeduccionDescendientes{1168};
// Three entered counts, one double each, at 1208, 1216 and 1224. Region 9 has no class columns,
// and region 11 begins right after it at 1232.
inline constexpr CampoDouble<RegApartadoN> Comunidad9DescendientesComunes{1208};     // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad9DescendientesDeclarante{1216};  // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad9DescendientesConyuge{1224};     // entered
// Region 11.
inline constexpr CampoMiembro<RegApartadoN> Comunidad11Descendientes{1232};
inline constexpr CampoMiembro<RegApartadoN> Comunidad11DeduccionDescendientes{1272};
// Same shape as region 8's classes: the common column runs from 1312 (class 1) to 1344 (class 5),
// then the declarant column starts at 1352 and the spouse column at 1392.
inline constexpr Columna<RegApartadoN, double> Comunidad11ClasesComunes{1312, 8, 5};     // entered, classes 1 to 5
inline constexpr Columna<RegApartadoN, double> Comunidad11ClasesDeclarante{1352, 8, 5};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad11ClasesConyuge{1392, 8, 5};     // entered
// Region 12.
inline constexpr CampoMiembro<RegApartadoN> Comunidad12Descendientes1{1432};
inline constexpr CampoMiembro<RegApartadoN> Comunidad12Deduccion1{1472};
inline constexpr CampoDouble<RegApartadoN> Comunidad12Comunes1{1512};     // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad12Declarante1{1520};  // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad12Conyuge1{1528};     // entered
// The second set repeats the first one 104 bytes later: 1432 + 104 = 1536 for the member arrays,
// and 1512 + 104 = 1616 for the counts.
inline constexpr CampoMiembro<RegApartadoN> Comunidad12Descendientes2{1536};
inline constexpr CampoMiembro<RegApartadoN> Comunidad12Deduccion2{1576};
inline constexpr CampoDouble<RegApartadoN> Comunidad12Comunes2{1616};     // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad12Declarante2{1624};  // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad12Conyuge2{1632};     // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad12Total{1640};
// Follows Comunidad12Total, so these deductions lie after the total in the block.
inline constexpr CampoMiembro<RegApartadoN> Comunidad12DeduccionEntradas{1680};
// Three 16-byte entries with codes at 1720, 1736 and 1752. They end at 1768, where region 13
// starts.
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad12CodigoEntrada{1720, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad12ImporteEntrada{1728, 16, 3};       // entered
// Region 13.
inline constexpr CampoMiembro<RegApartadoN> Comunidad13DeduccionT{1768};
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad13CodigoEntradaT{1808, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad13ImporteEntradaT{1816, 16, 3};       // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad13DeduccionS{1856};
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad13CodigoEntradaS{1896, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad13ImporteEntradaS{1904, 16, 3};       // entered
// Sits between the S and V groups, so V's deduction and entries come after the total in the block,
// from 1984 to 2071.
inline constexpr CampoMiembro<RegApartadoN> Comunidad13Total{1944};
inline constexpr CampoMiembro<RegApartadoN> Comunidad13DeduccionV{1984};
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad13CodigoEntradaV{2024, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad13ImporteEntradaV{2032, 16, 3};       // entered
// Region 16.
inline constexpr CampoMiembro<RegApartadoN> Comunidad16DeduccionY{2072};
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad16CodigoEntradaY{2112, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad16ImporteEntradaY{2120, 16, 3};       // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad16DeduccionW{2160};
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad16CodigoEntradaW{2200, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad16ImporteEntradaW{2208, 16, 3};       // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad16Total{2248};
// Region 17.
inline constexpr CampoMiembro<RegApartadoN> Comunidad17Descendientes{2288};
inline constexpr CampoMiembro<RegApartadoN> Comunidad17DeduccionDescendientes{2328};
// Three entered doubles at 2368, 2376 and 2384. The member array at 2392 follows directly.
inline constexpr CampoDouble<RegApartadoN> Comunidad17DescendientesComunes{2368};     // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad17DescendientesDeclarante{2376};  // entered
inline constexpr CampoDouble<RegApartadoN> Comunidad17DescendientesConyuge{2384};     // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad17Mayores{2392};                 // born before 1935, disabled
inline constexpr CampoMiembro<RegApartadoN> Comunidad17DeduccionMayores{2432};
// Two adjacent bytes, the declarant at 2472 and the spouse at 2473. The next member array starts
// at 2480, the next multiple of 8.
inline constexpr CampoByte<RegApartadoN> Comunidad17PideMayoresDeclarante{2472};      // entered, 1 = claimed
inline constexpr CampoByte<RegApartadoN> Comunidad17PideMayoresConyuge{2473};         // entered, 1 = claimed
inline constexpr CampoMiembro<RegApartadoN> Comunidad17DeduccionJovenes{2480};        // born in 1964 or later
// Three entries with codes at 2520, 2536 and 2552; they end at 2568.
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad17CodigoEntradaJovenes{2520, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad17ImporteEntradaJovenes{2528, 16, 3};       // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad17DeduccionFija{2568};
// Same byte pair as at 2472, now at 2608 and 2609, and again followed by a member array at the
// next multiple of 8 (2616).
inline constexpr CampoByte<RegApartadoN> Comunidad17PideFijaDeclarante{2608};         // entered, 1 = claimed
inline constexpr CampoByte<RegApartadoN> Comunidad17PideFijaConyuge{2609};            // entered, 1 = claimed
// Deduccion20, 10 and 5 each take the 88-byte shape of a member array plus three entries, starting
// at 2616, 2704 and 2792. Together they end at 2880, where the total starts.
inline constexpr CampoMiembro<RegApartadoN> Comunidad17Deduccion20{2616};
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad17CodigoEntrada20{2656, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad17ImporteEntrada20{2664, 16, 3};       // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad17Deduccion10{2704};
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad17CodigoEntrada10{2744, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad17ImporteEntrada10{2752, 16, 3};       // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad17Deduccion5{2792};
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad17CodigoEntrada5{2832, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad17ImporteEntrada5{2840, 16, 3};       // entered
inline constexpr CampoMiembro<RegApartadoN> Comunidad17Total{2880};
// Lies after Comunidad17Total. Its three entries run from 2960 to 3007, the highest offsets this
// file names.
inline constexpr CampoMiembro<RegApartadoN> Comunidad17DeduccionBases{2920};
inline constexpr Columna<RegApartadoN, std::uint8_t> Comunidad17CodigoEntradaBases{2960, 16, 3};  // entered
inline constexpr Columna<RegApartadoN, double> Comunidad17ImporteEntradaBases{2968, 16, 3};       // entered

}  // namespace ximardol::ApartadoN

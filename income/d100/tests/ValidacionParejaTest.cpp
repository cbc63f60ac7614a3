// The checks this program writes into the whole-declaration check, judged by couples. For every finding of them (the
// rules after the family lists, whose conditions are the program's, and the program's own codes of page 1: the office
// lists and the family data), a true declaration of a married couple filing jointly, each spouse with figures of
// their own and common ones, holders as the lists offer them, recalculated as the program recalculates it: the finding
// never names it, whoever is shown (the family unit, the declarant, the spouse) and on either form. Beside it the
// false declaration the finding must name. And each holder list the pages offer against the check that judges the
// holders it leads to: every holder the list offers is one the check accepts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DeclaracionPrueba.h"
#include "d100/ORD010.h"
#include "d100/PaginasD100.h"
#include "framework/BaseDatos.h"
#include "framework/Campo.h"
#include "framework/ControlesPagina.h"
#include "framework/CuentaBancaria.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalle.h"
#include "framework/ListasIncompletas.h"
#include "framework/MensajeGuion.h"
#include "framework/SelectorTitular.h"
#include "income/FilasSecciones.h"
#include "income/IdentificacionComun.h"
#include "income/Pago.h"
#include "income/RentaDoc.h"
#include "income/RentaImpre.h"
#include "income/RentaReglas.h"
#include "income/RentaValidacion.h"
#include "income/SIM003.h"
#include "income/SIM004.h"
#include "recalculo/Recalculo.h"
#include "ximardol.h"

namespace prueba_validacion_pareja {

namespace {

using namespace renta;
using marco::SHallazgo;

using pruebasdeclaracion::Base;
using pruebasdeclaracion::Doble;
using pruebasdeclaracion::Fam;
using pruebasdeclaracion::Id;
using pruebasdeclaracion::Persona;
using pruebasdeclaracion::Res;
using pruebasdeclaracion::Texto;

constexpr int kUnidad = 1, kDeclarante = 2, kConyuge = 3, kHijo1 = 4, kHijo2 = 5;

// A married couple filing jointly, born in 1960 and 1962; with `hijos`, two children born in 1990 and 1992, in
// page 1's list of descendants as common children.
DatosRenta Pareja(bool hijos) {
  DatosRenta d{};
  Fam(d)[0] = 1;
  Fam(d)[1] = hijos ? 1 : 0;
  Texto(Fam(d), 4, "19601962");
  const char* anios[] = {"1960", "1962", "1990", "1992"};
  for (int s = kDeclarante; s <= (hijos ? 5 : kConyuge); ++s) {
    Texto(Id(d), kDespAnoNacimiento + 4 * static_cast<std::size_t>(s - 1), anios[s - 2]);
  }
  if (hijos) {
    for (std::size_t f = 0; f < 2; ++f) {
      unsigned char* fila = Id(d) + kDespDescendientes + kAnchoDescendiente * f;
      Texto(fila, 9, f == 0 ? "RUIZ PEREZ ANA" : "RUIZ PEREZ LUIS");
      Texto(fila, 42, anios[2 + f]);
    }
  }
  return d;
}

// A work-income payer row: holder, money pay and withholding.
void Salario(DatosRenta& d, std::size_t fila, int titular, double paga, double retencion) {
  unsigned char* p = d.RendTrabajo.octetos + 40 + 104 * fila;
  p[0] = static_cast<unsigned char>(titular);
  Doble(p, 8, paga);
  Doble(p, 16, retencion);
}
// Each spouse earns a salary: the declarant 4,000,000 (600,000 withheld), the spouse 2,500,000 (300,000).
void Salarios(DatosRenta& d) {
  Salario(d, 0, kDeclarante, 4000000, 600000);
  Salario(d, 1, kConyuge, 2500000, 300000);
}
// A gain of the second group of section F1 (page 8): row `fila`, its holder and its amount.
void GananciaEspecial(DatosRenta& d, std::size_t fila, int titular, double importe) {
  unsigned char* p = d.ApartadoF1.octetos + 56 * fila;
  p[0] = static_cast<unsigned char>(titular);
  Doble(p, 40, importe);
}
// The balances of earlier years of page 10 (holder; the balance of 1998) and the two entries of box 311's detail.
void Saldos(DatosRenta& d, int titular, double saldo1998) {
  d.ApartadoF4.octetos[240] = static_cast<unsigned char>(titular);
  Doble(d.ApartadoF4.octetos, 240 + 32, saldo1998);
}
void Compensacion(DatosRenta& d, std::size_t entrada, int titular, double importe) {
  Base(d)[1624 + 16 * entrada] = static_cast<unsigned char>(titular);
  Doble(Base(d), 1632 + 16 * entrada, importe);
}
// Item 1 of the couples' losses: each spouse with gains of the special part (1,000,000 the declarant's, 500,000 the
// spouse's), 400,000 of 1998 losses whose holder is `titular`, and box 311 as the couple states it.
void PerdidasPareja(DatosRenta& d, int titular, double declarante, double conyuge) {
  Salarios(d);
  GananciaEspecial(d, 0, kDeclarante, 1000000);
  GananciaEspecial(d, 1, kConyuge, 500000);
  Saldos(d, titular, 400000);
  Compensacion(d, 0, kDeclarante, declarante);
  Compensacion(d, 1, kConyuge, conyuge);
}

// A child's losses: 200,000 of gains of the special part, 100,000 of 1998 losses whose holder is `titular`, and the
// child's compensation of 100,000 in box 311's detail.
void PerdidasHijo(DatosRenta& d, int titular, int hijo) {
  Salarios(d);
  GananciaEspecial(d, 0, hijo, 200000);
  Saldos(d, titular, 100000);
  Compensacion(d, 0, hijo, 100000);
}

// Section D rows of pages 3 and 4: group g (0-5), row f.
unsigned char* FilaD(DatosRenta& d, int pagina, int g, int f) {
  unsigned char* bloque = pagina == 3 ? d.ApartadoD1.octetos : d.ApartadoD2.octetos;
  return bloque + kDespGruposD[g] + kAnchoGruposD[g] * static_cast<std::size_t>(f);
}
// An activity row of groups 1 to 3 of page 3: holder, heading (group 1's five characters), income.
void Actividad(DatosRenta& d, int f, int titular, double ingresos) {
  unsigned char* fila = FilaD(d, 3, 0, f);
  fila[0] = static_cast<unsigned char>(titular);
  std::memcpy(fila + 1, "659.4", 5);
  Doble(fila, 8, ingresos);
}
// A row of groups 4-6 of page 4: holder, entity's tax number, percentage, income, computed amount.
void Atribucion(DatosRenta& d, int g, int f, int titular, std::string_view nif, double porcentaje, double rendimiento,
                double computado) {
  static constexpr std::size_t kNif[6] = {0, 0, 0, 6, 2, 7};
  unsigned char* fila = FilaD(d, 4, g, f);
  fila[0] = static_cast<unsigned char>(titular);
  Texto(fila, kNif[g], nif);
  Doble(fila, 16, porcentaje);
  Doble(fila, 24, rendimiento);
  Doble(fila, 32, computado);
}
// An entry of page 16's list of payments B (16-byte entries: holder, amount).
void PagoB(DatosRenta& d, std::size_t entrada, int titular, double importe) {
  Res(d)[6080 + 16 * entrada] = static_cast<unsigned char>(titular);
  Doble(Res(d), 6080 + 16 * entrada + 8, importe);
}
// A first-kind pension-plan row of page 10 (holder, the person's own contribution).
void Plan(DatosRenta& d, std::size_t fila, int titular, double aportacion) {
  d.ApartadoJ.octetos[48 * fila] = static_cast<unsigned char>(titular);
  Doble(d.ApartadoJ.octetos, 48 * fila + 16, aportacion);
}
// A mark of the payment page of person `sujeto` (a byte per person).
void Marca(DatosRenta& d, std::size_t base, int sujeto, unsigned char valor = 1) {
  Res(d)[base + static_cast<std::size_t>(sujeto - 1)] = valor;
}
// A bank account of the payment page of person `sujeto`: bank, branch, check digits, number.
void Cuenta(DatosRenta& d, std::size_t banco, int sujeto, const std::string& cuenta) {
  const auto q = static_cast<std::size_t>(sujeto - 1);
  Texto(Res(d), banco + 4 * q, cuenta.substr(0, 4));
  Texto(Res(d), banco + 20 + 4 * q, cuenta.substr(4, 4));
  Texto(Res(d), banco + 40 + 2 * q, cuenta.substr(8, 2));
  Texto(Res(d), banco + 50 + 10 * q, cuenta.substr(10, 10));
}
std::string CuentaCorrecta() {
  for (int dc = 0; dc < 100; ++dc) {
    std::string c = "20381234" + std::to_string(dc / 10) + std::to_string(dc % 10) + "1234567890";
    if (marco::DigitosCuenta(c) == marco::kCuentaCorrecta) return c;
  }
  return {};
}
constexpr std::size_t kCuenta1 = 6708, kCuenta2 = 6858, kCuentaDevolucion = 7010;
constexpr std::size_t kA1 = 6688, kA2 = 6693, kB2 = 6703, kC2 = 6853, kD2 = 7005;
// An activity under modules (page 5): its code, holder, employees and the staff of its first module.
void Modulos(DatosRenta& d, std::size_t f, int titular, double empleados, double personal) {
  unsigned char* fila = d.ApartadoD4.octetos + 1560 * f;
  Texto(fila, 0, " 6532");
  fila[24] = static_cast<unsigned char>(titular);
  Doble(fila, 104, empleados);
  Doble(fila, 120 + 48, personal);
}
// An entity of page 7 (section E2): kind, option (the person its base goes to) and income.
void Entidad(DatosRenta& d, std::size_t f, char clase, int opcion, double renta) {
  unsigned char* fila = d.ApartadoE2.octetos + 24 + 160 * f;
  fila[9] = static_cast<unsigned char>(clase);
  PonerOpcionFilaE2(fila, opcion);
  Doble(fila, 16, renta);
}
// A row of group C of page 8 (section F2, instance 2): holder and its two amounts.
void FilaDosImportes(DatosRenta& d, std::size_t f, int titular, double a, double b) {
  unsigned char* fila = d.ApartadoF2.octetos + 3072 + 24 * f;
  fila[0] = static_cast<unsigned char>(titular);
  Doble(fila, 8, a);
  Doble(fila, 16, b);
}
// The offices of page 1 (the delegation's and the administration's codes).
void Oficinas(DatosRenta& d, std::string_view delegacion, std::string_view administracion) {
  Texto(Id(d), kDespCodigoDelegacion, delegacion);
  Texto(Id(d), kDespCodigoAdministracion, administracion);
}

// The program's recalculation of a declaration: the library's, then the payment page's rules for every person.
void Calcular(DatosRenta& d) {
  std::array<double, 5> m4{};
  recalculo::RecalcularRenta(d, m4);
  AplicarReglasPagoPresentes(d);
}

struct SCasoPareja {
  const char* codigo;
  const char* regla;
  bool hijos;                                   // the couple has two children
  std::function<void(DatosRenta&)> verdadera;   // a true couple's entries
  std::function<void(DatosRenta&)> falsa;       // the false declaration
  int sujetoFalsa;                              // the person shown who is stopped
  bool falsaCalculada = true;                   // false: its figures are not the library's (an imported one)
  bool internet = false;
};

std::vector<SCasoPareja> Casos() {
  const std::string cuenta = CuentaCorrecta();
  return {
      // ---- page 1: the offices and the family data ----
      {"LISTA05", "delegacion que no es de la forma de la lista", false,
       [](DatosRenta& d) { Oficinas(d, "28", "618"); }, [](DatosRenta& d) { Oficinas(d, "99", "618"); }, kDeclarante},
      {"LISTA06", "administracion que no es de la forma de la lista", false,
       [](DatosRenta& d) { Oficinas(d, "28", "618"); }, [](DatosRenta& d) { Oficinas(d, "28", "000"); }, kUnidad},
      {"LISTA01", "delegacion que la lista no trae", false, [](DatosRenta& d) { Oficinas(d, "28", "618"); },
       [](DatosRenta& d) { Oficinas(d, "51", "001"); }, kConyuge},
      {"LISTA02", "administracion que la lista no trae", false, [](DatosRenta& d) { Oficinas(d, "28", "618"); },
       [](DatosRenta& d) { Oficinas(d, "28", "001"); }, kConyuge},
      {kHallazgoEstadosCiviles, "dos estados civiles de una persona", false,
       [](DatosRenta& d) {
         Id(d)[501 + 1] = 1;
         Id(d)[501 + 2] = 1;
       },
       [](DatosRenta& d) {
         Id(d)[501 + 2] = 1;
         Id(d)[496 + 2] = 1;
       },
       kConyuge},
      {kHallazgoHijosFueraDeLista, "hijos de los datos familiares fuera de la lista", true, [](DatosRenta&) {},
       [](DatosRenta& d) { std::memset(Id(d) + kDespDescendientes, 0, 2 * kAnchoDescendiente); }, kUnidad},
      // ---- step 6 ----
      {"100R154", "comunidad de la unidad que no es la del miembro de mayor base", false,
       [](DatosRenta& d) {
         Salarios(d);
         Texto(Fam(d), 48, "13");
         Texto(Fam(d), 48 + 32, "13");
         Texto(Fam(d), 48 + 64, "09");
       },
       [](DatosRenta& d) {
         Salarios(d);
         Texto(Fam(d), 48, "09");
         Texto(Fam(d), 48 + 32, "13");
         Texto(Fam(d), 48 + 64, "09");
       },
       kUnidad},
      // ---- step 7 ----
      {"100V136", "clave de trabajador minusvalido que no es la de su grado", false,
       [](DatosRenta& d) {
         Salarios(d);
         d.RendTrabajo.octetos[40 + 104 + 1] = '3';
         Doble(Fam(d), 0x18, 70);
       },
       [](DatosRenta& d) {
         Salarios(d);
         d.RendTrabajo.octetos[40 + 104 + 1] = '3';
         Doble(Fam(d), 0x18, 40);
       },
       kUnidad},
      {"100V157", "cuota liquida estatal negativa", false, Salarios,
       [](DatosRenta& d) { Persona(Res(d), 680, kConyuge, -1); }, kConyuge, false},
      {"100V158", "cuota liquida autonomica negativa", false, Salarios,
       [](DatosRenta& d) { Persona(Res(d), 720, kDeclarante, -1); }, kDeclarante, false},
      {"100V159", "cuota resultante negativa", false, Salarios,
       [](DatosRenta& d) { Persona(Res(d), 5008, kUnidad, -1); }, kUnidad, false},
      {"100R167", "titular de actividad que la lista no ofrece", false,
       [](DatosRenta& d) {
         Actividad(d, 0, kConyuge, 3000000);
         Actividad(d, 1, kUnidad, 1000000);
       },
       [](DatosRenta& d) { Actividad(d, 0, kHijo1, 3000000); }, kUnidad},
      {"WIN045", "fila de actividad sin titular", false, [](DatosRenta& d) { Actividad(d, 0, kDeclarante, 3000000); },
       [](DatosRenta& d) { Actividad(d, 0, 0, 3000000); }, kUnidad},
      {"100I005", "atribucion sin titular", false,
       [](DatosRenta& d) { Atribucion(d, 3, 0, kDeclarante, "A12345674", 50, 1000000, 500000); },
       [](DatosRenta& d) { Atribucion(d, 3, 0, 0, "A12345674", 50, 1000000, 500000); }, kUnidad},
      {"100I006", "atribucion de un titular que la lista no ofrece", false,
       [](DatosRenta& d) { Atribucion(d, 3, 0, kUnidad, "A12345674", 50, 1000000, 500000); },
       [](DatosRenta& d) { Atribucion(d, 3, 0, kHijo1, "A12345674", 50, 1000000, 500000); }, kUnidad},
      {"100I007", "dos filas de la misma entidad y el mismo titular", false,
       [](DatosRenta& d) {
         Atribucion(d, 4, 0, kDeclarante, "A12345674", 50, 1000000, 500000);
         Atribucion(d, 4, 1, kConyuge, "A12345674", 50, 1000000, 500000);
       },
       [](DatosRenta& d) {
         Atribucion(d, 4, 0, kConyuge, "A12345674", 50, 1000000, 500000);
         Atribucion(d, 4, 1, kConyuge, "A12345674", 50, 1000000, 500000);
       },
       kConyuge},
      {"100I008", "porcentaje negativo", false,
       [](DatosRenta& d) { Atribucion(d, 5, 0, kConyuge, "A12345674", 50, 1000000, 500000); },
       [](DatosRenta& d) { Atribucion(d, 5, 0, kConyuge, "A12345674", -5, 1000000, 500000); }, kConyuge},
      {"100I009", "porcentaje por encima de 100", false,
       [](DatosRenta& d) {
         Atribucion(d, 5, 0, kDeclarante, "A12345674", 60, 1000000, 600000);
         Atribucion(d, 5, 1, kConyuge, "A12345674", 40, 1000000, 400000);
       },
       [](DatosRenta& d) { Atribucion(d, 5, 0, kDeclarante, "A12345674", 150, 1000000, 500000); }, kUnidad},
      {"100I010", "computado mayor que el rendimiento", false,
       [](DatosRenta& d) { Atribucion(d, 3, 0, kDeclarante, "A12345674", 50, -1000000, -500000); },
       [](DatosRenta& d) { Atribucion(d, 3, 0, kDeclarante, "A12345674", 50, -1000000, -1500000); }, kDeclarante},
      {"100I011", "NIF de entidad que no vale", false,
       [](DatosRenta& d) { Atribucion(d, 3, 0, kConyuge, "A12345674", 50, 1000000, 500000); },
       [](DatosRenta& d) { Atribucion(d, 3, 0, kConyuge, "A12345675", 50, 1000000, 500000); }, kConyuge},
      {"100V171", "fila de entidad sin importes", false,
       [](DatosRenta& d) { Atribucion(d, 3, 0, kConyuge, "A12345674", 50, 1000000, 500000); },
       [](DatosRenta& d) { Atribucion(d, 3, 0, kConyuge, "A12345674", 0, 0, 0); }, kConyuge},
      {"100R192", "rendimiento sin computado", false,
       [](DatosRenta& d) { Atribucion(d, 4, 0, kDeclarante, "A12345674", 50, 1000000, 500000); },
       [](DatosRenta& d) { Atribucion(d, 4, 0, kDeclarante, "A12345674", 50, 1000000, 0); }, kDeclarante, false},
      // ---- page 16 ----
      {"100I005", "pago a cuenta sin titular", false,
       [](DatosRenta& d) {
         Salarios(d);
         PagoB(d, 0, kDeclarante, 10000);
       },
       [](DatosRenta& d) {
         Salarios(d);
         PagoB(d, 0, 0, 10000);
       },
       kUnidad},
      {"100I006", "pago a cuenta de un titular que la lista no ofrece", false,
       [](DatosRenta& d) {
         Salarios(d);
         PagoB(d, 0, kUnidad, 10001);
       },
       [](DatosRenta& d) {
         Salarios(d);
         PagoB(d, 0, kHijo1, 10000);
       },
       kUnidad},
      {"100I007", "dos pagos a cuenta del mismo titular", false,
       [](DatosRenta& d) {
         Salarios(d);
         PagoB(d, 0, kDeclarante, 10000);
         PagoB(d, 1, kConyuge, 20000);
       },
       [](DatosRenta& d) {
         Salarios(d);
         PagoB(d, 0, kConyuge, 10000);
         PagoB(d, 1, kConyuge, 20000);
       },
       kConyuge},
      {"100I008", "retencion negativa", false, Salarios, [](DatosRenta& d) { Persona(Res(d), 5728, kConyuge, -3); },
       kConyuge, false},
      // The admitted deductions of the second block of section M4: a common entry of an odd amount (each half
      // rounded), and the spouses' quotas, which limit each one's own, are not the couple's.
      {"100I010", "total de la unidad que no sale de sus entradas", false,
       [](DatosRenta& d) {
         Salarios(d);
         d.ApartadoM4.octetos[1704] = kUnidad;
         Doble(d.ApartadoM4.octetos, 1712, 100001);
       },
       [](DatosRenta& d) {
         Persona(Res(d), 80, kUnidad, 100001);
         Persona(Res(d), 80, kDeclarante, 50001);
         Persona(Res(d), 80, kConyuge, 50001);
       },
       kUnidad, false},
      {"100V171", "pago a cuenta con titular y sin importe", false,
       [](DatosRenta& d) {
         Salarios(d);
         PagoB(d, 0, kConyuge, 10000);
       },
       [](DatosRenta& d) {
         Salarios(d);
         PagoB(d, 0, kConyuge, 0);
       },
       kConyuge},
      // ---- page 10 ----
      {"100V168", "reducciones por encima de la parte general", false,
       [](DatosRenta& d) {
         Salarios(d);
         Plan(d, 0, kDeclarante, 300000);
         Plan(d, 1, kConyuge, 200000);
       },
       [](DatosRenta& d) {
         Persona(Base(d), 1080, kConyuge, 300);
         Persona(Base(d), 1352, kConyuge, 400);
       },
       kConyuge, false},
      {"100V169", "aportaciones por encima del limite de la persona", false,
       [](DatosRenta& d) {
         Salarios(d);
         Plan(d, 0, kDeclarante, 300000);
         Plan(d, 1, kConyuge, 200000);
       },
       [](DatosRenta& d) {
         Salarios(d);
         Plan(d, 0, kConyuge, 900000);
       },
       kUnidad},
      {"100R180", "fila de saldos sin titular", false,
       [](DatosRenta& d) { PerdidasPareja(d, kUnidad, 200000, 200000); },
       [](DatosRenta& d) { Doble(d.ApartadoF4.octetos, 240 + 8, 10); }, kUnidad, false},
      {"100R181", "titular de la fila de saldos que la lista no ofrece", false,
       [](DatosRenta& d) { PerdidasPareja(d, kUnidad, 200000, 200000); },
       [](DatosRenta& d) { PerdidasPareja(d, kHijo1, 300000, 100000); }, kUnidad},
      {"SALDO01", "compensacion de la pareja por encima de los saldos", false,
       [](DatosRenta& d) { PerdidasPareja(d, kDeclarante, 400000, 0); },
       [](DatosRenta& d) { PerdidasPareja(d, kDeclarante, 300000, 200000); }, kConyuge},
      // What each member's own declaration holds of the row: all of it for its holder, half of a common row for each
      // spouse. The couple of the common row who deduct 300,000 and 100,000 file jointly as they may, but the
      // declarant's own declaration would deduct 300,000 of the 200,000 it holds.
      {"SALDO06", "compensacion de un conyuge por encima de lo suyo en su propia declaracion", false,
       [](DatosRenta& d) { PerdidasPareja(d, kUnidad, 200000, 200000); },
       [](DatosRenta& d) { PerdidasPareja(d, kUnidad, 300000, 100000); }, kDeclarante},
      {"SALDO07", "la unidad avisa del declarante que compensa mas de lo suyo", false,
       [](DatosRenta& d) { PerdidasPareja(d, kDeclarante, 400000, 0); },
       [](DatosRenta& d) { PerdidasPareja(d, kUnidad, 300000, 100000); }, kUnidad},
      {"SALDO08", "la unidad avisa del conyuge que compensa mas de lo suyo", false,
       [](DatosRenta& d) { PerdidasPareja(d, kConyuge, 0, 400000); },
       [](DatosRenta& d) { PerdidasPareja(d, kDeclarante, 300000, 100000); }, kUnidad},
      {"SALDO09", "la unidad avisa del primer hijo que compensa mas de lo suyo", true,
       [](DatosRenta& d) { PerdidasHijo(d, kHijo1, kHijo1); },
       [](DatosRenta& d) { PerdidasHijo(d, kUnidad, kHijo1); }, kUnidad},
      {"SALDO10", "la unidad avisa del segundo hijo que compensa mas de lo suyo", true,
       [](DatosRenta& d) { PerdidasHijo(d, kHijo2, kHijo2); },
       [](DatosRenta& d) { PerdidasHijo(d, kHijo1, kHijo2); }, kUnidad},
      {kHallazgoCompensacionSinAplicar, "compensacion consignada sin base especial", false,
       [](DatosRenta& d) { PerdidasPareja(d, kUnidad, 200000, 200000); },
       [](DatosRenta& d) {
         Salarios(d);
         Saldos(d, kDeclarante, 900000);
         Compensacion(d, 0, kDeclarante, 900000);
       },
       kDeclarante},
      {"100R147", "aportaciones por encima del maximo de la edad", false,
       [](DatosRenta& d) {
         Salario(d, 0, kDeclarante, 12000000, 2000000);
         Salario(d, 1, kConyuge, 12000000, 2000000);
         Plan(d, 0, kDeclarante, DameCuantiaMaximaPlanPensiones(1960));
         Plan(d, 1, kConyuge, DameCuantiaMaximaPlanPensiones(1962));
       },
       [](DatosRenta& d) {
         Salario(d, 0, kDeclarante, 12000000, 2000000);
         Salario(d, 1, kConyuge, 12000000, 2000000);
         Plan(d, 0, kConyuge, DameCuantiaMaximaPlanPensiones(1962) + 1);
       },
       kUnidad},
      // ---- page 7 ----
      // Options 1 (both) and 3 (the spouse) name a person only where there is a spouse: the false one is the same
      // entity in a declarant's own declaration, without one.
      {kMensajeOpcionE2SinPersona, "opcion de imputacion que no nombra a nadie", false,
       [](DatosRenta& d) {
         Salarios(d);
         Entidad(d, 0, '2', 1, 400000);
         Entidad(d, 1, '2', 3, 300000);
       },
       [](DatosRenta& d) {
         Fam(d)[0] = 0;
         Salario(d, 0, kDeclarante, 4000000, 600000);
         Entidad(d, 0, '2', 3, 400000);
       },
       kDeclarante},
      // An option the page no longer takes (a child's, kept by earlier builds, or any other number).
      {"OPCE005", "opcion de imputacion fuera de las de la pagina", false,
       [](DatosRenta& d) {
         Salarios(d);
         Entidad(d, 0, '2', 1, 400000);
         Entidad(d, 1, '2', 3, 300000);
       },
       [](DatosRenta& d) {
         Salarios(d);
         Entidad(d, 0, '2', 4, 400000);
       },
       kDeclarante},
      // ---- page 17 ----
      // Each return that is refunded, the joint one and the spouse's own, by transfer to its account.
      {"100I001", "devolucion por transferencia sin cuenta", false,
       [cuenta](DatosRenta& d) {
         Salarios(d);
         Salario(d, 1, kConyuge, 1000000, 400000);
         for (int s : {kUnidad, kConyuge}) {
           Marca(d, kD2, s);
           Cuenta(d, kCuentaDevolucion, s, cuenta);
         }
       },
       [](DatosRenta& d) {
         Salarios(d);
         Salario(d, 1, kConyuge, 1000000, 400000);
         Marca(d, kD2, kConyuge);
       },
       kConyuge},
      {"100I002", "ingreso domiciliado sin cuenta", false,
       [cuenta](DatosRenta& d) {
         Salario(d, 0, kDeclarante, 6000000, 0);
         Salario(d, 1, kConyuge, 3000000, 0);
         for (int s : {kDeclarante, kConyuge}) {
           Marca(d, kA2, s);
           Marca(d, kB2, s);
           Marca(d, kC2, s);
           Cuenta(d, kCuenta1, s, cuenta);
           Cuenta(d, kCuenta2, s, cuenta);
         }
       },
       [cuenta](DatosRenta& d) {
         Salario(d, 0, kDeclarante, 6000000, 0);
         Salario(d, 1, kConyuge, 3000000, 0);
         Marca(d, kA2, kConyuge);
         Marca(d, kB2, kConyuge);
         Cuenta(d, kCuenta1, kConyuge, "20381234001234567890");
       },
       kConyuge},
      {"100V202", "devolucion sin forma elegida", false, Salarios,
       [](DatosRenta& d) { Persona(Res(d), 6384, kConyuge, -100); }, kConyuge, false},
      {"100V203", "ingreso sin forma elegida", false, Salarios,
       [](DatosRenta& d) { Persona(Res(d), 6384, kDeclarante, 100); }, kDeclarante, false},
      // ---- page 5 ----
      {"100M012", "empleados sin modulo de personal", false,
       [](DatosRenta& d) {
         Modulos(d, 0, kDeclarante, 2, 2);
         Modulos(d, 1, kConyuge, 0, 0);
       },
       [](DatosRenta& d) { Modulos(d, 1, kConyuge, 2, 0); }, kConyuge},
      // ---- pages 3 and 4 ----
      {"100V199", "actividad sin epigrafe", false, [](DatosRenta& d) { Actividad(d, 0, kConyuge, 3000000); },
       [](DatosRenta& d) {
         Actividad(d, 0, kConyuge, 3000000);
         std::memset(FilaD(d, 3, 0, 0) + 1, ' ', 5);
       },
       kConyuge},
      // ---- the Internet file ----
      {"INET002", "actividad por modulos sin titular", false, [](DatosRenta& d) { Modulos(d, 0, kConyuge, 0, 0); },
       [](DatosRenta& d) { Modulos(d, 0, 0, 0, 0); }, kUnidad, true, true},
      {"INET003", "imputacion sin opcion", false,
       [](DatosRenta& d) {
         Salarios(d);
         Entidad(d, 0, '2', 3, 300000);
       },
       [](DatosRenta& d) {
         Salarios(d);
         Entidad(d, 0, '2', 0, 300000);
       },
       kUnidad, true, true},
      {"INET004", "dos plazos con marca de diferencia final", false,
       [](DatosRenta& d) {
         Salario(d, 0, kDeclarante, 6000000, 0);
         Salario(d, 1, kConyuge, 3000000, 0);
         Marca(d, kA2, kDeclarante);
         Id(d)[kDespComplementaria + 2] = 1;
       },
       [](DatosRenta& d) {
         Salario(d, 0, kDeclarante, 6000000, 0);
         Salario(d, 1, kConyuge, 3000000, 0);
         Marca(d, kA2, kConyuge);
         Id(d)[kDespComplementaria + 2] = 1;
       },
       kConyuge, false, true},
      // ---- pages 8 and 9 ----
      {"100R177", "fila de dos importes con uno solo", false,
       [](DatosRenta& d) {
         FilaDosImportes(d, 0, kDeclarante, 100000, 10000);
         FilaDosImportes(d, 1, kConyuge, 200000, 20000);
       },
       [](DatosRenta& d) { FilaDosImportes(d, 1, kConyuge, 200000, 0); }, kConyuge},
  };
}

class ValidacionPareja : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(m_local.Abrir(KORVELIX_DATOS_LOCAL "/", false, 1, "DBF"), 0); }

  std::vector<SHallazgo> Hallazgos(const DatosRenta& d, int sujeto, int tipoDec, bool internet) {
    SContextoValidacion c;
    c.sujeto = sujeto;
    c.tipoDec = tipoDec;
    c.presentacionInternet = internet;
    c.enLista = [this](marco::EListaIncompleta lista, std::string_view clave) {
      return marco::CodigoEnLista(&m_local, lista, clave);
    };
    return ReglasDeclaracion(d, c);
  }
  static bool Nombra(const std::vector<SHallazgo>& hallazgos, const std::string& codigo) {
    return std::any_of(hallazgos.begin(), hallazgos.end(), [&](const SHallazgo& h) { return h.codigo == codigo; });
  }

  marco::CBaseDatos m_local;
};

TEST_F(ValidacionPareja, CadaHallazgoPropioDejaPasarAUnaParejaVerdaderaYNombraALaFalsa) {
  std::vector<std::string> probados;
  for (const SCasoPareja& c : Casos()) {
    SCOPED_TRACE(std::string(c.codigo) + ": " + c.regla);
    probados.emplace_back(c.codigo);
    DatosRenta verdadera = Pareja(c.hijos);
    c.verdadera(verdadera);
    Calcular(verdadera);
    const int ultimo = c.hijos ? marco::kSujetoHijo2 : kConyuge;
    for (int tipoDec : {2, 1}) {
      for (int sujeto = kUnidad; sujeto <= ultimo; ++sujeto) {
        EXPECT_FALSE(Nombra(Hallazgos(verdadera, sujeto, tipoDec, c.internet), c.codigo))
            << "the true couple, person " << sujeto << " shown, form " << tipoDec;
      }
    }
    DatosRenta falsa = Pareja(c.hijos);
    c.falsa(falsa);
    if (c.falsaCalculada) Calcular(falsa);
    EXPECT_TRUE(Nombra(Hallazgos(falsa, c.sujetoFalsa, 2, c.internet), c.codigo)) << "the false one passes";
  }
  // Every code of the program's rules has its couple.
  std::vector<std::string> codigos = CodigosRestoDeclaracion();
  for (const char* propio : {"LISTA01", "LISTA02", "LISTA05", "LISTA06", kHallazgoEstadosCiviles,
                             kHallazgoHijosFueraDeLista}) {
    codigos.emplace_back(propio);
  }
  for (const std::string& codigo : codigos) {
    EXPECT_NE(std::find(probados.begin(), probados.end(), codigo), probados.end()) << codigo << " has no couple";
  }
}

// Page 10 of a joint D-100 as it is printed for each person: the family unit, the declarant, the spouse. The couple's
// 400,000 of 1998 losses held common, by the declarant or by the spouse, and printed box 311 split between them in
// every way (and a common row of an odd amount, each spouse's half half a peseta), recalculated as the program does.
// The sheet prints what the print run binds for that person: no sheet prints 311 above the balances it prints
// (printed 300 to 303), and a declaration that would is stopped by an error on 311; the family unit's sheet, whose
// balances hold the couple's whole deduction, prints 311 and its balances as they stand and is never stopped.
TEST_F(ValidacionPareja, NingunaHojaDeLaPagina10CompensaMasQueLosSaldosQueImprime) {
  ordinaria::ClasesPaginasD100();
  std::int32_t sujetoActual = kUnidad;
  std::array<std::int32_t, 5> presentes{};
  marco::PublicarSujetoActual(&sujetoActual);
  marco::PublicarSujetosPresentes(presentes.data());
  struct SReparto {
    double saldo, declarante, conyuge;
  };
  const SReparto repartos[] = {{400000, 400000, 0},      {400000, 300000, 100000}, {400000, 200000, 200000},
                               {400000, 100000, 300000}, {400000, 0, 400000},      {400001, 200001, 200000}};
  int detenidas = 0;
  int impresas = 0;
  for (int titular : {kUnidad, kDeclarante, kConyuge}) {
    for (const SReparto& r : repartos) {
      DatosRenta d = Pareja(false);
      PerdidasPareja(d, titular, r.declarante, r.conyuge);
      Doble(d.ApartadoF4.octetos, 240 + 32, r.saldo);
      Calcular(d);
      for (int sujeto = kUnidad; sujeto <= kConyuge; ++sujeto) {
        SCOPED_TRACE("holder " + std::to_string(titular) + ", 311 " + std::to_string(r.declarante) + " + " +
                     std::to_string(r.conyuge) + ", person printed " + std::to_string(sujeto));
        const auto hallazgos = Hallazgos(d, sujeto, 2, false);
        const bool detenida = std::any_of(hallazgos.begin(), hallazgos.end(), [](const SHallazgo& h) {
          return h.severidad > 0 && h.vista == 10 && h.numcontr == 14;
        });
        CRentaDoc doc;
        doc.PonerTipoDec(2);
        doc.Datos() = d;
        doc.ActualizarSujetos();
        doc.PonerSujetoActual(sujeto);
        sujetoActual = sujeto;
        const auto p = doc.SujetosPresentes();
        std::copy(p.begin(), p.end(), presentes.begin());
        auto hoja = CrearControlesPaginaRenta(doc, ordinaria::kIdPaginaORD010);
        ASSERT_TRUE(hoja);
        ASSERT_EQ(hoja->Cargar(ordinaria::kIdPaginaORD010, 1.0, &m_local), 1);
        hoja->Refrescar();
        ASSERT_EQ(hoja->AvisoGrupo(1, 0), 1);
        const auto impreso = [&](int casilla) {
          marco::CCampo* campo = hoja->CampoDeNumero(casilla);
          campo->ActualizarTexto({sujeto, 'e'});
          std::string cifras;
          for (char c : campo->Texto) {
            if (c >= '0' && c <= '9') cifras += c;
          }
          return cifras.empty() ? 0.0 : std::stod(cifras);
        };
        double saldos = 0;
        for (int casilla = 4; casilla <= 7; ++casilla) saldos += impreso(casilla);  // printed 300 to 303
        const double compensacion = impreso(15);                                    // printed 311
        if (sujeto == kUnidad) {
          EXPECT_EQ(saldos, r.saldo);
          EXPECT_EQ(compensacion, r.declarante + r.conyuge);
          EXPECT_FALSE(detenida);
        }
        EXPECT_EQ(detenida, compensacion > saldos)
            << "printed 311 " << compensacion << " beside balances " << saldos;
        (detenida ? detenidas : impresas) += 1;
      }
    }
  }
  // Both kinds were tried: members stopped, and members and family units printed.
  EXPECT_GT(detenidas, 0);
  EXPECT_GT(impresas, 0);
  marco::PublicarSujetoActual(nullptr);
  marco::PublicarSujetosPresentes(nullptr);
}

}  // namespace

}  // namespace prueba_validacion_pareja

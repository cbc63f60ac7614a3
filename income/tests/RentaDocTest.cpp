// The income-tax document against a store made from the real DatosDec schema: loading and refusing the data area,
// saving it back, the recalculation, the persons, the page lists of both forms and the person and form commands.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/docview.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CarpetaNueva.h"
#include "DeclaracionEjemplo.h"
#include "FicherosPrueba.h"
#include "framework/BaseDatos.h"
#include "framework/Campo.h"
#include "framework/ComandosDocumento.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/EditSeleccion.h"
#include "framework/Imagen.h"
#include "framework/MensajeGuion.h"
#include "framework/Pista.h"
#include "framework/ServiciosAplicacion.h"
#include "income/DatosFamiliaReglas.h"
#include "income/FilasSecciones.h"
#include "income/IdentificacionComun.h"
#include "income/Pago.h"
#include "income/RentaComandos.h"
#include "income/RentaDoc.h"
#include "income/RentaValidacion.h"
#include "income/ResumenResultados.h"
#include "platform/Registros.h"
#include "platform/TablaTexto.h"
#include "recalculo/Recalculo.h"
#include "ximardol/Bloques.h"

namespace fs = std::filesystem;
namespace prueba_renta_doc {
namespace {

using namespace renta;

namespace pruebasrenta {

// A view that records the hints it receives.
class CVistaPista : public wxView {
 public:
  void OnDraw(wxDC*) override {}
  void OnUpdate(wxView*, wxObject* pista) override { pistas.push_back(marco::CodigoPista(pista)); }
  std::vector<int> pistas;
  wxDECLARE_DYNAMIC_CLASS(CVistaPista);
};
wxIMPLEMENT_DYNAMIC_CLASS(CVistaPista, wxView);

}  // namespace pruebasrenta

using pruebasrenta::CVistaPista;

// The document with the pages it is asked to show recorded instead of opened (the page views are tested with
// their pages), a composition of identification texts and the family-data edit counted.
class CRentaDocPrueba : public CRentaDoc {
 public:
  int MostrarPagina(wxClassInfo* clase, int argumento, int recursoMarco) override {
    paginasMostradas.push_back(DamePaginaActual());
    recursos.push_back(recursoMarco);
    (void)clase;
    (void)argumento;
    return 1;
  }
  std::vector<int> paginasMostradas;
  std::vector<int> recursos;
  int edicionesFamilia = 0;
  bool compone = false;

 protected:
  void EditarRegDatosFamilia() override { ++edicionesFamilia; }
  std::optional<std::string> Identificacion(std::string_view nif, int persona) override {
    if (!compone) return std::nullopt;
    return "Ref.: " + std::string(nif) + "." + std::to_string(persona);
  }
  std::optional<std::string> NumeroReferencia() override {
    if (!compone) return std::nullopt;
    return "10090000001 5";
  }
};

using ::pruebas::LeerFichero;
using ::pruebas::Rellena;

// The sample declaration of a joint family with one child's data, its entries and figures as the sample gives them.
DatosRenta Ejemplo() {
  DatosRenta d;
  recalculo::ejemplo::RellenaDeclaracion(d);
  return d;
}

// A data area as the program keeps it: every save recalculates the declaration (the library's order, then the
// payment page's rules for every person), so a stored declaration holds the figures its entries give.
DatosRenta Recalculado(DatosRenta d) {
  std::array<double, 5> m4{};
  RecalcularDeclaracion(d, m4);
  return d;
}

class RentaDocTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = ::pruebas::CarpetaNueva("korvelix-renta", {"red", "local"});

    const std::string esquema = LeerFichero(fs::path(KORVELIX_FUENTES_RED) / "DatosDec.txt");
    ASSERT_FALSE(esquema.empty());
    plataforma::CFuenteTabla fuente;
    std::string error;
    ASSERT_TRUE(plataforma::LeeFuenteTabla(
        esquema + "ANA|1|e|0||\nPEPE|2|e|1||\nCORTA|1|e|1||\nLARGA|1|e|1||\nNUEVA|0|e|0||\nVACIA|1|e|1||\n",
        fuente, error))
        << error;
    ASSERT_TRUE(plataforma::CreaTablaDeFuente(fuente, DatosDec(), error)) << error;

    const DatosRenta ejemplo = Recalculado(Ejemplo());
    const std::string bloque(reinterpret_cast<const char*>(&ejemplo), sizeof ejemplo);
    EscribirDatos("ANA", bloque);
    DatosRenta soltero{};
    soltero.Identificacion.octetos[100] = 7;
    soltero = Recalculado(soltero);
    EscribirDatos("PEPE", std::string(reinterpret_cast<const char*>(&soltero), sizeof soltero));
    EscribirDatos("CORTA", bloque.substr(0, sizeof ejemplo - 1));
    EscribirDatos("LARGA", bloque + '\0');

    std::error_code ec;
    for (const auto& entrada : fs::directory_iterator(KORVELIX_DATOS_LOCAL, ec)) {
      if (entrada.path().filename().string().rfind("ERRORES", 0) == 0) {
        fs::copy_file(entrada.path(), m_dir / "local" / entrada.path().filename(), ec);
      }
    }
    ASSERT_EQ(marco::AbrirBasesDatos((m_dir / "red").string(), (m_dir / "local").string()), 1);
    marco::PonerIdiomaV("c");
    marco::PonerLetraEstadoPrograma('\0');
    marco::PonerRecomponerIdentificacion(false);
  }

  void TearDown() override {
    marco::CerrarBasesDatos();
    marco::PonerIdiomaV("e");
    marco::PonerMonedaEnUso(marco::kMonedaPesetas);
    marco::PonerLetraEstadoPrograma('\0');
    marco::PonerRecomponerIdentificacion(false);
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }

  fs::path DatosDec() const { return m_dir / "red" / "DatosDec.DBF"; }

  std::unique_ptr<plataforma::CTablaRegistros> Fila(const std::string& clave) {
    auto t = plataforma::CTablaRegistros::Abrir(DatosDec());
    t->OcultarBorrados(true);
    t->PonerOrden(t->NumeroOrden("CLAVE"));
    EXPECT_TRUE(t->Buscar(Rellena(clave, 50)) && t->Encontrado()) << clave;
    return t;
  }

  void EscribirDatos(const std::string& clave, const std::string& datos) {
    auto t = Fila(clave);
    ASSERT_EQ(t->EscribirBinario("datos", datos), static_cast<long>(datos.size()));
  }

  std::string DatosGuardados(const std::string& clave) {
    auto t = Fila(clave);
    std::string datos(static_cast<std::size_t>(std::max(0L, t->LongitudBinario("datos"))), '\0');
    t->LeerBinario("datos", datos);
    return datos;
  }

  static std::string Bytes(const DatosRenta& d) { return std::string(reinterpret_cast<const char*>(&d), sizeof d); }

  fs::path m_dir;
};

void BorrarVistas(wxDocument& doc) {
  while (wxView* vista = doc.GetFirstView()) delete vista;
}

TEST_F(RentaDocTest, ConstruidoVacio) {
  CRentaDoc doc;
  EXPECT_EQ(doc.DameSujetoActual(), marco::kSujetoDeclarante);
  EXPECT_EQ(doc.DamePaginaActual(), -1);
  EXPECT_FALSE(doc.DamePaginaMostrada());
  for (std::int32_t p : doc.SujetosPresentes()) EXPECT_EQ(p, 0);
  EXPECT_EQ(Bytes(doc.Datos()), std::string(sizeof(DatosRenta), '\0'));
  // The rest of the program sees this document's person shown.
  EXPECT_EQ(marco::DameSujetoActual(), marco::kSujetoDeclarante);
  EXPECT_EQ(marco::HayConyugeOHijo(), 0);
  EXPECT_EQ(ClaseDocumentoRenta(), wxCLASSINFO(CRentaDoc));
  const std::unique_ptr<wxObject> creado(ClaseDocumentoRenta()->CreateObject());
  EXPECT_NE(dynamic_cast<CRentaDoc*>(creado.get()), nullptr);
}

TEST_F(RentaDocTest, CargaElBloqueGuardadoYLaMoneda) {
  marco::CGuionMensajes guion;
  marco::PonerMonedaEnUso(marco::kMonedaPesetas);
  CRentaDoc doc;
  doc.PonerClave("ANA");
  ASSERT_EQ(doc.CargarDeclaracion(), 1);
  EXPECT_EQ(Bytes(doc.Datos()), Bytes(Recalculado(Ejemplo())));
  EXPECT_EQ(doc.DameTipoDec(), marco::kTipoDecSimplificada);
  EXPECT_EQ(doc.DameEstado(), marco::kEstadoBloqueada);
  EXPECT_EQ(marco::MonedaEnUso(), marco::kMonedaEuros);  // "0" euros
  EXPECT_TRUE(marco::AvisoDesbordeArmado());
  EXPECT_EQ(doc.Validador().DameClave(), "ANA");
  EXPECT_TRUE(guion.Codigos().empty());

  CRentaDoc pesetas;
  pesetas.PonerClave("PEPE");
  ASSERT_EQ(pesetas.CargarDeclaracion(), 1);
  EXPECT_EQ(marco::MonedaEnUso(), marco::kMonedaPesetas);
}

// A declaration kept by the builds that held page 7's entity's person apart from its option (the person at 10, the
// option typed at 12) opens with each entity's income where it was: the person the calculation gave the base to is
// the row's option from then on, for a couple (the spouse's row typed with option 1, the family unit's typed with
// option 3) and for a declarant alone who typed option 3. Each person's imputed income (box 048) and individual
// result are those the declaration had.
TEST_F(RentaDocTest, LasEntidadesGuardadasConLaPersonaAparteConservanSuRenta) {
  struct SFila {
    unsigned char persona;
    std::int32_t apartada;
    double base;
  };
  struct SCaso {
    const char* nombre;
    bool casados;
    std::vector<SFila> filas;
  };
  const SCaso casos[] = {
      {"a couple", true, {{3, 1, 500000.0}, {1, 3, 300000.0}, {2, 2, 100000.0}}},
      {"a declarant alone", false, {{2, 3, 500000.0}}},
  };
  constexpr std::size_t kBaseE2 = 920;  // RegBaseImponible: the imputed income of section E2 by member
  for (const SCaso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto guardada = std::make_unique<DatosRenta>();
    unsigned char* fam = guardada->DatosFamilia.octetos;
    std::memcpy(fam + 4, "1960", 4);
    if (c.casados) {
      fam[0] = 1;
      std::memcpy(fam + 8, "1962", 4);
    }
    for (std::size_t r = 0; r < c.filas.size(); ++r) {
      unsigned char* f = guardada->ApartadoE2.octetos + kDespORD007A + kAnchoORD007A * r;
      std::memcpy(f, "A12345678", 9);
      f[kE2Clase] = '1';
      f[kE2Opcion] = c.filas[r].persona;
      std::memcpy(f + 12, &c.filas[r].apartada, sizeof c.filas[r].apartada);
      std::memcpy(f + 16, &c.filas[r].base, sizeof c.filas[r].base);
    }
    // What the declaration gave each person when it was kept: the calculation on the stored area.
    auto antes = std::make_unique<DatosRenta>(*guardada);
    std::array<double, 5> m4{};
    recalculo::RecalcularRenta(*antes, m4);
    EscribirDatos("PEPE", std::string(reinterpret_cast<const char*>(guardada.get()), sizeof(DatosRenta)));

    CRentaDoc doc;
    doc.PonerClave("PEPE");
    ASSERT_EQ(doc.CargarDeclaracion(), 1);
    for (std::size_t r = 0; r < c.filas.size(); ++r) {
      const unsigned char* f = doc.Datos().ApartadoE2.octetos + kDespORD007A + kAnchoORD007A * r;
      EXPECT_EQ(OpcionFilaE2(f), c.filas[r].persona) << "row " << r;
    }
    doc.ActualizarSujetos();
    doc.Calcular(1);
    for (const std::size_t slot : {0u, 1u, 2u}) {
      double esperado = 0;
      double leido = 0;
      std::memcpy(&esperado, antes->BaseImponible.octetos + kBaseE2 + 8 * slot, sizeof esperado);
      std::memcpy(&leido, doc.Datos().BaseImponible.octetos + kBaseE2 + 8 * slot, sizeof leido);
      EXPECT_EQ(leido, esperado) << "slot " << slot;
      std::memcpy(&esperado, antes->Resultados.octetos + 6384 + 8 * slot, sizeof esperado);
      std::memcpy(&leido, doc.Datos().Resultados.octetos + 6384 + 8 * slot, sizeof leido);
      EXPECT_EQ(leido, esperado) << "result, slot " << slot;
    }
  }
}

// A declaration is recalculated as it opens: the pages, the check and the paper read what the library computes from
// its entries, whoever wrote the figures stored beside them. A stored figure its entries do not give (a result left
// by another program, box 311 imported without the entries it adds up, the sample's figures as typed in) is put
// right before anything shows it, and the declaration counts as changed: the question on closing says so, and
// answered "No" the row keeps what it held. One kept as the program keeps it opens unchanged, and so does the
// changed one once saved and opened again.
TEST_F(RentaDocTest, AlAbrirseSeRecalculaYSoloCambiaSiCambiaUnaCifra) {
  namespace R = ximardol::Resultados;
  namespace BI = ximardol::BaseImponible;
  class CRentaDocRespuesta : public CRentaDocPrueba {
   public:
    int PreguntarUsuario(const std::string& texto, long /*estilo*/) override {
      preguntas.push_back(texto);
      return wxNO;
    }
    std::vector<std::string> preguntas;
  };
  struct SCaso {
    const char* nombre;
    DatosRenta guardada;
  };
  const DatosRenta recalculada = Recalculado(Ejemplo());
  DatosRenta resultadoAjeno = recalculada;
  ximardol::ImportesMiembro resultado = ximardol::Lee(&resultadoAjeno.Resultados, R::ResultadoTrasPagos);
  resultado[marco::kSujetoDeclarante - 1] += 1000.0;
  ximardol::Escribe(&resultadoAjeno.Resultados, R::ResultadoTrasPagos, resultado);
  DatosRenta sinEntradas = recalculada;
  ximardol::Escribe(&sinEntradas.BaseImponible, BI::DeduccionBaseEspecial,
                    ximardol::ImportesMiembro{{900000.0, 900000.0, 0.0, 0.0, 0.0}});
  const SCaso casos[] = {
      {"kept as the program keeps it", recalculada},
      {"a result left by another program", resultadoAjeno},
      {"box 311 without the entries it adds up", sinEntradas},
      {"the sample's figures as typed in", Ejemplo()},
  };
  ASSERT_NE(Bytes(Ejemplo()), Bytes(recalculada)) << "the sample's figures are the library's: the case proves nothing";
  for (const SCaso& c : casos) {
    SCOPED_TRACE(c.nombre);
    marco::CGuionMensajes guion;
    EscribirDatos("ANA", Bytes(c.guardada));
    const bool cambia = Bytes(c.guardada) != Bytes(recalculada);
    {
      CRentaDocRespuesta doc;
      ASSERT_EQ(doc.NuevaDeclaracion("ANA", 0, 0), 1);
      EXPECT_TRUE(Bytes(doc.Datos()) == Bytes(recalculada)) << "not the library's figures";
      EXPECT_EQ(doc.IsModified(), cambia);
      doc.OnCerrar();
      EXPECT_EQ(doc.preguntas.size(), cambia ? 1u : 0u) << "the question on closing";
      EXPECT_TRUE(DatosGuardados("ANA") == Bytes(c.guardada)) << "\"No\" wrote the row";
    }
    if (cambia) {
      CRentaDocPrueba doc;
      ASSERT_EQ(doc.NuevaDeclaracion("ANA", 0, 0), 1);
      ASSERT_EQ(doc.Guardar(), 1);
      CRentaDocPrueba otra;
      ASSERT_EQ(otra.NuevaDeclaracion("ANA", 0, 0), 1);
      EXPECT_FALSE(otra.IsModified()) << "saved, and opened again";
      EXPECT_TRUE(Bytes(otra.Datos()) == Bytes(recalculada));
    }
    EXPECT_TRUE(guion.Codigos().empty());
  }
}

TEST_F(RentaDocTest, UnBloqueDeOtraLongitudSeRechaza) {
  // One byte short, one byte long, nothing stored.
  for (const char* clave : {"CORTA", "LARGA", "VACIA"}) {
    marco::CGuionMensajes guion;
    CRentaDoc doc;
    std::memset(&doc.Datos(), 0x5A, sizeof(DatosRenta));
    doc.PonerClave(clave);
    EXPECT_EQ(doc.CargarDeclaracion(), 0) << clave;
    EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"WIN023"}) << clave;
    // Nothing of the stored value is taken, and the row is let go.
    EXPECT_EQ(Bytes(doc.Datos()), std::string(sizeof(DatosRenta), '\x5A')) << clave;
    EXPECT_EQ(doc.DameEstado(), '\0') << clave;
    EXPECT_EQ(marco::LetraEstadoPrograma(), '\0') << clave;
  }
  // A missing row is told once.
  marco::CGuionMensajes guion;
  CRentaDocPrueba doc;
  EXPECT_EQ(doc.NuevaDeclaracion("JUAN", 0, 0), 0);
  EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"WIN023"});
  EXPECT_TRUE(doc.ListaPaginas().empty());
}

TEST_F(RentaDocTest, UnImporteQueNoEsUnNumeroSeRechaza) {
  const DatosRenta ejemplo = Ejemplo();
  for (const double malo : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    std::string bloque(reinterpret_cast<const char*>(&ejemplo), sizeof ejemplo);
    std::memcpy(bloque.data() + 54472, &malo, sizeof malo);  // the first word of the results
    EscribirDatos("ANA", bloque);
    marco::CGuionMensajes guion;
    CRentaDoc doc;
    std::memset(&doc.Datos(), 0x5A, sizeof(DatosRenta));
    doc.PonerClave("ANA");
    EXPECT_EQ(doc.CargarDeclaracion(), 0);
    EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"ALM004"});
    // Nothing of the stored area is taken, and the row is let go.
    EXPECT_EQ(Bytes(doc.Datos()), std::string(sizeof(DatosRenta), '\x5A'));
    EXPECT_EQ(doc.DameEstado(), '\0');
  }
}

TEST_F(RentaDocTest, GuardarYVolverACargar) {
  marco::CGuionMensajes guion;
  std::string guardado;
  {
    CRentaDoc doc;
    doc.PonerClave("PEPE");
    ASSERT_EQ(doc.CargarDeclaracion(), 1);
    recalculo::ejemplo::Double(doc.Datos().RendTrabajo, 40 + 8, 1234567.0);
    doc.Modify(true);
    EXPECT_EQ(doc.Guardar(), 1);
    EXPECT_FALSE(doc.IsModified());
    guardado = Bytes(doc.Datos());
  }
  EXPECT_EQ(DatosGuardados("PEPE"), guardado);
  auto fila = Fila("PEPE");
  EXPECT_EQ(fila->LeerEntero("tipodec"), 2);
  EXPECT_EQ(fila->LeerTexto("idioma"), "c");
  EXPECT_EQ(fila->LeerTexto("clave"), Rellena("PEPE", 50));
  EXPECT_EQ(fila->LeerTexto("moneda"), "1");  // not the document's to write

  CRentaDoc otra;
  otra.PonerClave("PEPE");
  ASSERT_EQ(otra.CargarDeclaracion(), 1);
  EXPECT_EQ(Bytes(otra.Datos()), guardado);
  EXPECT_TRUE(guion.Codigos().empty());
}

TEST_F(RentaDocTest, GuardarSinFilaNoDaPorGuardado) {
  marco::CGuionMensajes guion;
  CRentaDoc doc;
  doc.PonerClave("PEPE");
  ASSERT_EQ(doc.CargarDeclaracion(), 1);
  ASSERT_TRUE(Fila("PEPE")->Borrar());
  doc.Modify(true);
  EXPECT_EQ(doc.Guardar(), 0);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(guion.Veces("WIN023"), 1);
}

TEST_F(RentaDocTest, RecalculoIgualQueElOrdenDeLaBiblioteca) {
  CRentaDoc doc;
  auto* vista = new CVistaPista;
  vista->SetDocument(&doc);
  doc.Datos() = Ejemplo();
  recalculo::ejemplo::Double(doc.Datos().RendTrabajo, 40 + 8, 5100000.0);  // a value set on a page
  DatosRenta copia = doc.Datos();
  std::array<double, 5> importes{};
  recalculo::RecalcularRenta(copia, importes);
  EXPECT_NE(Bytes(copia), Bytes(doc.Datos()));  // the sample has something to compute
  // Then the payment page's rules for every person, from the results: the ways it would show are stored.
  EXPECT_TRUE(AplicarReglasPagoPresentes(copia));

  EXPECT_EQ(doc.Calcular(), 1);
  EXPECT_EQ(Bytes(doc.Datos()), Bytes(copia));
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(doc.TrabajoM4()[i], importes[i]) << i;
  EXPECT_EQ(vista->pistas, std::vector<int>{marco::kPistaValores});
  EXPECT_TRUE(doc.IsModified()) << "the ways the payment page set are a change of the declaration";
  doc.Modify(false);
  // Again with nothing changed: the same bytes, the views still redraw, and nothing to save.
  EXPECT_EQ(doc.Calcular(), 1);
  EXPECT_EQ(Bytes(doc.Datos()), Bytes(copia));
  EXPECT_EQ(vista->pistas.size(), 2u);
  EXPECT_FALSE(doc.IsModified());
  BorrarVistas(doc);

  // An empty declaration goes through the whole order as well.
  CRentaDoc vacia;
  DatosRenta cero{};
  std::array<double, 5> importesCero{};
  recalculo::RecalcularRenta(cero, importesCero);
  vacia.Calcular();
  EXPECT_EQ(Bytes(vacia.Datos()), Bytes(cero));
}

TEST_F(RentaDocTest, DeclaracionGuardadaAbreSuFormularioYSusPersonas) {
  marco::CGuionMensajes guion;
  {
    // A joint declaration: the spouse is present and the family unit is shown.
    CRentaDocPrueba doc;
    ASSERT_EQ(doc.NuevaDeclaracion("ANA", 0, 0), 1);
    EXPECT_EQ(doc.SujetosPresentes()[0], 1);
    EXPECT_EQ(doc.SujetosPresentes()[2], 1);
    EXPECT_EQ(doc.SujetosPresentes()[3], 0);
    EXPECT_EQ(doc.DameSujetoActual(), marco::kSujetoUnidadFamiliar);
    EXPECT_EQ(doc.DameVistaUnidadFamiliar(), 1);
    EXPECT_EQ(marco::DameSujetoActual(), marco::kSujetoUnidadFamiliar);
    EXPECT_EQ(marco::HayConyugeOHijo(), 1);
    // D-101: eight pages, the last one ORD017 at index 7; the first is shown in the income-tax frame.
    EXPECT_EQ(doc.ListaPaginas().size(), 8u);
    EXPECT_EQ(doc.DameUltimaPagina(), 7);
    EXPECT_EQ(doc.paginasMostradas, std::vector<int>{0});
    EXPECT_EQ(doc.recursos, std::vector<int>{kRecursoMarcoRenta});
    EXPECT_TRUE(doc.DamePaginaMostrada());
    doc.NavegarPagina(marco::kNavegarUltima);
    EXPECT_EQ(doc.DamePaginaActual(), 7);
    doc.NavegarPagina(marco::kNavegarSiguiente);
    EXPECT_EQ(doc.DamePaginaActual(), 7);
    doc.NavegarPagina(9);
    EXPECT_EQ(doc.DamePaginaActual(), 7);
    doc.NavegarPagina(8);
    EXPECT_EQ(doc.DamePaginaActual(), 7);
    EXPECT_EQ(doc.edicionesFamilia, 0);
    EXPECT_FALSE(doc.IsModified());
  }
  // Nobody publishes once the document is gone.
  EXPECT_EQ(marco::DameSujetoActual(), 0);
  {
    // A single declarant of D-100: seventeen pages, last index 16.
    CRentaDocPrueba doc;
    ASSERT_EQ(doc.NuevaDeclaracion("PEPE", 0, 0), 1);
    EXPECT_EQ(doc.DameTipoDec(), marco::kTipoDecOrdinaria);
    EXPECT_EQ(doc.DameSujetoActual(), marco::kSujetoDeclarante);
    EXPECT_EQ(doc.DameVistaUnidadFamiliar(), 0);
    EXPECT_EQ(marco::HayConyugeOHijo(), 0);
    EXPECT_EQ(doc.ListaPaginas().size(), 17u);
    EXPECT_EQ(doc.DameUltimaPagina(), 16);
    doc.NavegarPagina(marco::kNavegarUltima);
    EXPECT_EQ(doc.DamePaginaActual(), 16);
    doc.NavegarPagina(marco::kNavegarAnterior);
    EXPECT_EQ(doc.DamePaginaActual(), 15);
    doc.NavegarPagina(17);
    EXPECT_EQ(doc.DamePaginaActual(), 16);
  }
  EXPECT_TRUE(guion.Codigos().empty());
}

TEST_F(RentaDocTest, DeclaracionNuevaSeGuardaConTipoCeroYEmpiezaComoSimplificada) {
  marco::CGuionMensajes guion;
  CRentaDocPrueba doc;
  ASSERT_EQ(doc.NuevaDeclaracion("NUEVA", 0, 1), 1);
  EXPECT_EQ(Fila("NUEVA")->LeerEntero("tipodec"), 0);
  EXPECT_EQ(DatosGuardados("NUEVA").size(), sizeof(DatosRenta));
  EXPECT_EQ(doc.edicionesFamilia, 1);
  EXPECT_EQ(doc.DameTipoDec(), marco::kTipoDecSimplificada);
  EXPECT_TRUE(doc.IsModified());  // the form chosen is not stored yet
  EXPECT_FALSE(doc.DameNoGuardada());
  EXPECT_EQ(doc.ListaPaginas().size(), 8u);
  EXPECT_TRUE(guion.Codigos().empty());
}

// "Alta", the wizard answered, then closed with "No" to saving: the row keeps form 0 and a blank area. Opened
// again it is a new declaration: the wizard comes up, and nothing is written over the row before the person saves.
TEST_F(RentaDocTest, UnaDeclaracionNuncaGuardadaSeAbreComoNueva) {
  marco::CGuionMensajes guion;
  EscribirDatos("NUEVA", std::string(sizeof(DatosRenta), '\0'));
  const std::string antes = DatosGuardados("NUEVA");
  CRentaDocPrueba doc;
  ASSERT_EQ(doc.NuevaDeclaracion("NUEVA", 0, 0), 1);
  EXPECT_EQ(doc.edicionesFamilia, 1) << "no wizard for a declaration never saved";
  EXPECT_EQ(Fila("NUEVA")->LeerEntero("tipodec"), 0);
  EXPECT_EQ(DatosGuardados("NUEVA"), antes);
  EXPECT_EQ(doc.DameTipoDec(), marco::kTipoDecSimplificada);
  EXPECT_TRUE(guion.Codigos().empty());
  // A saved one opens on its form without the wizard, unchanged.
  CRentaDocPrueba guardada;
  ASSERT_EQ(guardada.NuevaDeclaracion("ANA", 0, 0), 1);
  EXPECT_EQ(guardada.edicionesFamilia, 0);
  EXPECT_FALSE(guardada.IsModified());
}

TEST_F(RentaDocTest, CambioDeFormulario) {
  marco::CGuionMensajes guion;
  CRentaDocPrueba doc;
  ASSERT_EQ(doc.NuevaDeclaracion("ANA", 0, 0), 1);
  // The sample declaration has data of every section, those only the ordinary form has among them; the family
  // data alone are carried by either form.
  EXPECT_FALSE(doc.AdmiteModelo(marco::kTipoDecSimplificada));
  EXPECT_NE(doc.PaginaSoloOrdinaria(), 0);
  const RegDatosFamilia familia = doc.Datos().DatosFamilia;
  doc.Datos() = DatosRenta{};
  doc.Datos().DatosFamilia = familia;
  doc.OnOrdinaria();
  EXPECT_EQ(doc.DameTipoDec(), marco::kTipoDecOrdinaria);
  EXPECT_EQ(doc.ListaPaginas().size(), 17u);
  EXPECT_EQ(doc.DamePaginaActual(), 0);
  EXPECT_TRUE(doc.IsModified());
  // Back to D-101 while nobody needs the ordinary form.
  EXPECT_TRUE(doc.AdmiteModelo(marco::kTipoDecSimplificada));
  doc.OnSimplificada();
  EXPECT_EQ(doc.DameTipoDec(), marco::kTipoDecSimplificada);
  EXPECT_EQ(doc.ListaPaginas().size(), 8u);
  // A present spouse with section M4 amounts needs D-100.
  doc.OnOrdinaria();
  doc.TrabajoM4()[marco::kSujetoConyuge - 1] = 15000.0;
  EXPECT_EQ(doc.ModeloNecesario(marco::kSujetoConyuge), 2);
  EXPECT_FALSE(doc.AdmiteModelo(marco::kTipoDecSimplificada));
  EXPECT_TRUE(doc.AdmiteModelo(marco::kTipoDecOrdinaria));
  doc.TrabajoM4()[marco::kSujetoConyuge - 1] = 0.0;
  // An activity by modules of the spouse is entered on page 5 of D-100 only: the switch to D-101 is refused with
  // the message that names the page, and nothing changes.
  unsigned char* modulos = doc.Datos().ApartadoD4.octetos;
  std::memcpy(modulos, "A6721", 5);
  modulos[24] = marco::kSujetoConyuge;
  doc.Modify(false);
  EXPECT_FALSE(doc.OnSimplificada());
  EXPECT_EQ(guion.Codigos(), std::vector<std::string>{std::string(kMensajeSoloOrdinaria)});
  ASSERT_EQ(guion.Mensajes().size(), 1u);
  EXPECT_EQ(guion.Mensajes()[0].extra, "5");
  EXPECT_NE(guion.Mensajes()[0].texto.find("5"), std::string::npos) << guion.Mensajes()[0].texto;
  EXPECT_EQ(doc.DameTipoDec(), marco::kTipoDecOrdinaria);
  EXPECT_EQ(doc.ListaPaginas().size(), 17u);
  // An activity without its member is nobody's.
  modulos[24] = 0;
  EXPECT_TRUE(doc.AdmiteModelo(marco::kTipoDecSimplificada));
  std::memset(modulos, 0, 32);
  // Both forms are offered; the one in use is ticked.
  wxUpdateUIEvent estado(marco::ComandoAWx(kComandoSimplificada));
  doc.ProcessEvent(estado);
  EXPECT_TRUE(estado.GetEnabled());
  EXPECT_FALSE(estado.GetChecked());
  // The menu's entries carry the ids of the window boundary.
  wxCommandEvent menu(wxEVT_MENU, marco::ComandoAWx(kComandoOrdinaria));
  doc.ProcessEvent(menu);
  EXPECT_EQ(doc.DameTipoDec(), marco::kTipoDecOrdinaria);
  wxUpdateUIEvent marca(marco::ComandoAWx(kComandoOrdinaria));
  doc.ProcessEvent(marca);
  EXPECT_TRUE(marca.GetChecked());

  // The shell hears of every change of form, so that the section tree shows the form's pages.
  const marco::SServiciosComandos antes = marco::ServiciosComandos();
  std::vector<int> avisos;
  marco::SServiciosComandos servicios = antes;
  servicios.formularioCambiado = [&avisos](int tipoDec) { avisos.push_back(tipoDec); };
  marco::PonerServiciosComandos(servicios);
  doc.OnSimplificada();
  doc.OnOrdinaria();
  marco::PonerServiciosComandos(antes);
  EXPECT_EQ(avisos, (std::vector<int>{marco::kTipoDecSimplificada, marco::kTipoDecOrdinaria}));
}

// The form chosen in the "Declaración" menu is the open declaration's until it is saved, as a typed value is: the
// switch writes nothing to the store, "No" to saving on the way out leaves the stored form (and everything else)
// as it was, and the declaration opens again on its stored form; "Sí" stores the new form.
TEST_F(RentaDocTest, ElCambioDeFormularioSeGuardaSoloSiLaPersonaLoDice) {
  class CRentaDocRespuesta : public CRentaDocPrueba {
   public:
    int PreguntarUsuario(const std::string& texto, long /*estilo*/) override {
      preguntas.push_back(texto);
      return respuesta;
    }
    std::vector<std::string> preguntas;
    int respuesta = wxCANCEL;
  };
  marco::CGuionMensajes guion;
  const std::string antes = DatosGuardados("ANA");
  ASSERT_EQ(Fila("ANA")->LeerEntero("tipodec"), 1);
  for (const int respuesta : {wxNO, wxYES}) {
    SCOPED_TRACE(respuesta == wxNO ? "No" : "Yes");
    CRentaDocRespuesta doc;
    ASSERT_EQ(doc.NuevaDeclaracion("ANA", 0, 0), 1);
    EXPECT_FALSE(doc.IsModified());
    doc.OnOrdinaria();
    EXPECT_EQ(doc.DameTipoDec(), marco::kTipoDecOrdinaria);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Fila("ANA")->LeerEntero("tipodec"), 1) << "the switch wrote to the store";
    doc.respuesta = respuesta;
    doc.OnCerrar();
    EXPECT_EQ(doc.preguntas, (std::vector<std::string>{marco::PreguntaGuardarCambios("ANA")}));
    if (respuesta == wxNO) {
      EXPECT_EQ(Fila("ANA")->LeerEntero("tipodec"), 1);
      EXPECT_EQ(DatosGuardados("ANA"), antes);
      CRentaDocPrueba otra;
      ASSERT_EQ(otra.NuevaDeclaracion("ANA", 0, 0), 1);
      EXPECT_EQ(otra.DameTipoDec(), marco::kTipoDecSimplificada);
      EXPECT_EQ(otra.ListaPaginas().size(), 8u);
    } else {
      EXPECT_EQ(Fila("ANA")->LeerEntero("tipodec"), 2);
    }
  }
  EXPECT_TRUE(guion.Codigos().empty());
}

TEST_F(RentaDocTest, OrdenesDePersona) {
  CRentaDoc doc;
  doc.Datos().DatosFamilia.octetos[1] = 1;  // children, no spouse
  doc.ActualizarSujetos();
  auto* vista = new CVistaPista;
  vista->SetDocument(&doc);

  doc.SeleccionarSujeto(marco::kSujetoHijo2);
  EXPECT_EQ(doc.DameSujetoActual(), marco::kSujetoHijo2);
  EXPECT_EQ(doc.DameVistaUnidadFamiliar(), 0);
  EXPECT_EQ(vista->pistas, (std::vector<int>{marco::kPistaSujeto, marco::kPistaSujeto, marco::kPistaValores}));
  doc.SeleccionarSujeto(marco::kSujetoUnidadFamiliar);
  EXPECT_EQ(doc.DameVistaUnidadFamiliar(), 1);

  // Through the menu, whose entries (and tools and accelerators) carry the ids of the window boundary: an absent
  // spouse is not offered and not shown.
  wxUpdateUIEvent estado(marco::ComandoAWx(kComandoConyuge));
  doc.ProcessEvent(estado);
  EXPECT_FALSE(estado.GetEnabled());
  wxCommandEvent conyuge(wxEVT_MENU, marco::ComandoAWx(kComandoConyuge));
  doc.ProcessEvent(conyuge);
  EXPECT_EQ(doc.DameSujetoActual(), marco::kSujetoUnidadFamiliar);
  wxCommandEvent hijo(wxEVT_MENU, marco::ComandoAWx(kComandoHijo1));
  doc.ProcessEvent(hijo);
  EXPECT_EQ(doc.DameSujetoActual(), marco::kSujetoHijo1);
  EXPECT_EQ(marco::DameSujetoActual(), marco::kSujetoHijo1);
  // Every id differs from the program's own number (menus take no id from 0x7FFF on).
  EXPECT_NE(marco::ComandoAWx(kComandoHijo1), kComandoHijo1);
  wxUpdateUIEvent marcado(marco::ComandoAWx(kComandoHijo1));
  doc.ProcessEvent(marcado);
  EXPECT_TRUE(marcado.GetEnabled());
  EXPECT_TRUE(marcado.GetChecked());
  BorrarVistas(doc);
}

TEST_F(RentaDocTest, MarcaYCabeceraDeLaPersonaMostrada) {
  CRentaDoc doc;
  doc.PonerSujetoActual(marco::kSujetoConyuge);
  doc.PonMarcaSujeto(1);
  EXPECT_EQ(doc.Datos().Identificacion.octetos[2], 1);
  EXPECT_EQ(doc.DameMarcaSujeto(), 1);
  doc.PonerSujetoActual(marco::kSujetoDeclarante);
  EXPECT_EQ(doc.DameMarcaSujeto(), 0);
  doc.PonerSujetoActual(0);
  doc.PonMarcaSujeto(1);
  EXPECT_EQ(doc.DameMarcaSujeto(), 0);

  std::memcpy(doc.Datos().Identificacion.octetos + kDespNif + 9 * 2, "12345678Z", 9);
  std::memcpy(doc.Datos().Identificacion.octetos + kDespApellido1 + 15 * 2, "FERNANDEZ      ", 15);
  std::memcpy(doc.Datos().Identificacion.octetos + kDespApellido2 + 15 * 2, "LOPEZ", 5);
  std::memcpy(doc.Datos().Identificacion.octetos + kDespNombre + 15 * 2, "XOAN", 4);
  doc.PonerSujetoActual(marco::kSujetoConyuge);
  doc.RellenarCabecera();
  EXPECT_STREQ(doc.NifDeclarante(), "12345678Z");
  EXPECT_STREQ(doc.TextoCabecera1(), "FERNANDEZ LOPEZ, XOAN");
  // No person shown: the header stays.
  doc.PonerSujetoActual(7);
  doc.RellenarCabecera();
  EXPECT_STREQ(doc.NifDeclarante(), "12345678Z");
}

TEST_F(RentaDocTest, GuardarRefrescaLaIdentificacionYAvisaDeLaMarca) {
  marco::CGuionMensajes guion;
  CRentaDocPrueba doc;
  ASSERT_EQ(doc.NuevaDeclaracion("PEPE", 0, 0), 1);
  doc.compone = true;
  std::memcpy(doc.Datos().Identificacion.octetos + kDespNif + 9, "11111111H", 9);
  doc.PonMarcaSujeto(1);  // the declarant, shown, was printed
  marco::PonerRecomponerIdentificacion(true);
  EXPECT_EQ(doc.Guardar(), 1);
  EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"WIN060"});
  EXPECT_FALSE(marco::RecomponerIdentificacion());
  EXPECT_EQ(doc.DameMarcaSujeto(), 0);
  const std::string guardado = DatosGuardados("PEPE");
  ASSERT_EQ(guardado.size(), sizeof(DatosRenta));
  const std::size_t identificacion = offsetof(DatosRenta, Identificacion);
  EXPECT_EQ(guardado.substr(identificacion + kDespIdentificacion + 60, 20), Rellena("Ref.: 11111111H.2", 20));
  EXPECT_EQ(guardado.substr(identificacion + kDespReferencia + 20 * 4, 20), Rellena("10090000001 5", 20));
  EXPECT_EQ(guardado[identificacion + 1], 0);  // the mark is stored cleared

  // A second save finds the texts there: no refresh, no warning.
  doc.PonMarcaSujeto(1);
  EXPECT_EQ(doc.Guardar(), 1);
  EXPECT_EQ(guion.Veces("WIN060"), 1);
  EXPECT_EQ(doc.DameMarcaSujeto(), 1);
}

// The children the wizard gave and page 1's list of descendants lacks are told of (FAM005, naming their years) and
// the list opens with a row for each, its year and kinship filled: only "Aceptar" takes the rows; "Cancelar", or a
// list that already has them, leaves the declaration as it was.
TEST_F(RentaDocTest, LosHijosDelAsistenteSeOfrecenALaListaDeDescendientes) {
  struct SCaso {
    int respuesta;
    bool enLista;  // the list already has the first child's row
  };
  for (const SCaso c : {SCaso{marco::kDialogoAceptado, false}, SCaso{marco::kDialogoCancelado, false},
                        SCaso{marco::kDialogoAceptado, true}}) {
    SCOPED_TRACE(std::to_string(c.respuesta) + (c.enLista ? " en la lista" : ""));
    marco::CGuionMensajes guion;
    CRentaDoc doc;
    doc.Datos().DatosFamilia.octetos[0] = 1;  // married
    doc.Datos().DatosFamilia.octetos[1] = 1;  // with children
    doc.ActualizarSujetos();
    unsigned char* id = doc.Datos().Identificacion.octetos;
    std::memcpy(id + kDespAnoNacimiento + 4 * (marco::kSujetoHijo1 - 1), "19901992", 8);
    unsigned char* lista = id + kDespDescendientes;
    if (c.enLista) {
      std::memcpy(lista + kFilaFamiliarAno, "1990", 4);
      std::memcpy(lista + 9, "RUIZ ANA", 8);
    }
    const std::vector<unsigned char> antes(lista, lista + kFilasDescendientes * kAnchoDescendiente);
    int veces = 0;
    std::vector<unsigned char> recibida;
    marco::RegistroSelecciones().Registrar(kVentanaListaDescendientes, [&](const marco::SContextoSeleccion& s) {
      ++veces;
      auto* filas = static_cast<unsigned char*>(s.enlace);
      recibida.assign(filas, filas + kFilasDescendientes * kAnchoDescendiente);
      std::memcpy(filas + 9, "RUIZ ANA", 8);
      return c.respuesta;
    });
    const int r = doc.OfrecerHijosEnLista();
    marco::RegistroSelecciones().Registrar(kVentanaListaDescendientes, {});
    EXPECT_EQ(guion.Codigos(), std::vector<std::string>{std::string(kMensajeHijosALaLista)});
    ASSERT_EQ(veces, 1);
    // The rows offered: after those the list has, one per child missing, with its year and its kinship: a child
    // of the married couple the wizard says nothing more of is common to both ("O").
    const std::size_t primera = c.enLista ? 1 : 0;
    const std::vector<std::string> anios = c.enLista ? std::vector<std::string>{"1992"}
                                                     : std::vector<std::string>{"1990", "1992"};
    for (std::size_t k = 0; k < anios.size(); ++k) {
      const unsigned char* fila = recibida.data() + (primera + k) * kAnchoDescendiente;
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(fila + kFilaFamiliarAno), 4), anios[k]);
      EXPECT_EQ(fila[kFilaFamiliarVinculo], kVinculoComun);
    }
    if (c.respuesta == marco::kDialogoAceptado) {
      EXPECT_EQ(r, 1);
      // What the list gave back is in the declaration.
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(lista + 9), 8), "RUIZ ANA");
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(lista + primera * kAnchoDescendiente + kFilaFamiliarAno), 4),
                anios[0]);
    } else {
      EXPECT_EQ(r, 0);
      EXPECT_TRUE(std::equal(antes.begin(), antes.end(), lista)) << "a cancelled list changed the declaration";
    }
  }
  // Nothing missing: no message, no list.
  marco::CGuionMensajes guion;
  CRentaDoc doc;
  EXPECT_EQ(doc.OfrecerHijosEnLista(), 0);
  EXPECT_TRUE(guion.Codigos().empty());
}

// Whose child each of the wizard's children is, as the list of descendants is offered them: the wizard's counts of
// the children of the family unit by age (under 3, 3 to 16, over 16 at the end of 1999) and by whose they are
// (common, the declarant's, the spouse's), each count given to one child of its age, common ones first; a child of a
// married couple the counts say nothing of is common; without a spouse every child is the declarant's.
TEST(VinculosHijosAsistente, CadaHijoEsDeQuienDicenLosContadores) {
  // The counts' indexes: children of the family unit under 3, 3 to 16 and over 16, each common, the declarant's and
  // the spouse's (GruposContadores).
  constexpr std::size_t kComunes3a16 = 1, kDeclarante3a16 = 7, kConyuge3a16 = 14, kComunesMenores = 0;
  struct SCaso {
    const char* nombre;
    int estado;  // byte 0 of the family block
    std::vector<std::pair<std::size_t, double>> contadores;
    std::vector<std::string> anios;
    std::vector<char> vinculos;
  };
  const SCaso casos[] = {
      {"a couple, nothing said", 1, {}, {"1990", "1992"}, {'O', 'O'}},
      {"a couple, both common", 1, {{kComunes3a16, 2}}, {"1990", "1992"}, {'O', 'O'}},
      {"a couple, one of each", 1, {{kDeclarante3a16, 1}, {kConyuge3a16, 1}}, {"1990", "1992"}, {'D', 'C'}},
      {"a couple, one common and one the spouse's", 1, {{kComunes3a16, 1}, {kConyuge3a16, 1}}, {"1990", "1992"},
       {'O', 'C'}},
      {"a couple, the counts of another age", 1, {{kComunesMenores, 1}, {kDeclarante3a16, 1}}, {"1998", "1992"},
       {'O', 'D'}},
      {"a couple, more children than counts", 1, {{kDeclarante3a16, 1}}, {"1990", "1992"}, {'D', 'O'}},
      {"alone", 0, {{kComunes3a16, 2}}, {"1990", "1992"}, {'D', 'D'}},
      {"separated", 3, {}, {"1990"}, {'D'}},
  };
  for (const SCaso& c : casos) {
    SCOPED_TRACE(c.nombre);
    RegDatosFamilia f{};
    f.octetos[0] = static_cast<unsigned char>(c.estado);
    f.octetos[1] = 1;
    for (const auto& [i, n] : c.contadores) PonerDoble(f, DespContador(i), n);
    EXPECT_EQ(VinculosHijosAsistente(f, c.anios), c.vinculos);
  }
}

}  // namespace
}  // namespace prueba_renta_doc

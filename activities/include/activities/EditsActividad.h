// The two box edits that choose an activity through the activity selection window: CSelIAEEdit for the epigraph
// code of an activity under the module regime (its row of RegApartadoD4), CSelClaveEdit for the sector key of an
// agricultural activity (its row of RegApartadoD5). The box's value and its link both designate the start of the
// row: the code (or key) is the row's first field.
//
// A code can be typed while the box is empty (digits, with the point only as the fourth character; a key '1' to
// '7'). A typed epigraph is confirmed in the selection when the box is left, and one that no activity of the
// catalogue lists is refused first (MODU002, the box emptied), so no row keeps an epigraph without its activity. A
// typed sector key declares its agricultural row as it stands: every figure such a row needs (the net-yield index
// of each product, the reduced index, the calculation's reference and corrective indexes) comes with the program
// (docs/MODULOS.md), so the key is kept without the selection. Alt+Down, the button and a double click open the
// selection in both: the sector selection offers the keys the program has (activities/SectoresAgrarios.h) while
// the catalogue offers no agricultural activity. BackSpace corrects what was typed and is not yet in the row, as in
// any box; erasing what the row holds (Delete, BackSpace) asks first (390E013). A character typed over what the row
// holds is refused, and the status bar says why and which keys change it.
#pragma once

#include <memory>
#include <string_view>

#include "activities/SeleccionActividad.h"
#include "framework/EditSeleccion.h"

namespace marco {
class CBaseDatos;
class CFabricaEdit;
}  // namespace marco

namespace actividades {

class CSelActividadEdit : public marco::CSelStrEdit {
 public:
  // `base`: the local database the module tables are read from.
  CSelActividadEdit(marco::CCampo& campo, marco::CBaseDatos* base);

  // The window the selection runs in (the activity selection window over the edit's own window unless another is
  // given, as tests do).
  void PonerVentana(FVentanaActividad ventana) { m_ventana = std::move(ventana); }
  bool Tecleado() const { return m_nTecleado != 0; }

  // ---- CSelStrEdit ----
  // 1 written, 2 nothing written and the box to be erased, 0 nothing written (cancelled, or the same choice).
  int AbrirSeleccion(int palabra) override;
  // Asks 390E013: blanks the value and gives 2, or 1 when declined.
  int BorrarSeleccion() override;
  int ValidarCaracter(unsigned caracter, int repeticiones, unsigned banderas, int llamada) override;
  int ValidarAlSalir(const std::string* texto) override;
  std::int32_t DameMarca() override { return 0; }
  // A character typed over what the row holds: that it is only erased or chosen anew, and with which keys.
  std::string MotivoTeclaRehusada() const override;

 protected:
  unsigned char* Fila() const;
  FVentanaActividad Ventana();
  // What a typed character may add to what the box holds.
  virtual bool AdmiteTecleado(unsigned caracter) = 0;
  virtual bool HayEleccion() const = 0;
  // Why a character typed over what the row holds is not taken (Castilian, Windows-1252; shown translated).
  virtual std::string_view MotivoEleccionHecha() const = 0;
  // Whether what was typed may be confirmed in the selection (the catalogue has it); the message of a refusal.
  virtual bool TecleadoEnCatalogo() { return true; }
  virtual std::string_view MensajeFueraDeCatalogo() const { return {}; }
  virtual int Seleccionar() = 0;
  // The selection of Alt+Down or of leaving the box, with what follows from its result.
  void SeleccionarYAvisar();
  // What was typed, now in the row, is taken when the box is left: confirmed in the selection.
  virtual void TomarTecleado() { SeleccionarYAvisar(); }

  marco::CBaseDatos* m_pBase;
  int m_nTecleado = 0;

 private:
  FVentanaActividad m_ventana;
};

// A heading typed that no activity of the catalogue lists.
inline constexpr std::string_view kMensajeEpigrafeSinActividad = "MODU002";

class CSelIAEEdit : public CSelActividadEdit {
 public:
  using CSelActividadEdit::CSelActividadEdit;

 protected:
  bool AdmiteTecleado(unsigned caracter) override;
  bool HayEleccion() const override;
  std::string_view MotivoEleccionHecha() const override;
  // An offered activity of the catalogue lists the epigraph typed.
  bool TecleadoEnCatalogo() override;
  std::string_view MensajeFueraDeCatalogo() const override { return kMensajeEpigrafeSinActividad; }
  int Seleccionar() override;
};

class CSelClaveEdit : public CSelActividadEdit {
 public:
  using CSelActividadEdit::CSelActividadEdit;

 protected:
  bool AdmiteTecleado(unsigned caracter) override;
  bool HayEleccion() const override;
  std::string_view MotivoEleccionHecha() const override;
  int Seleccionar() override;
  // The key typed stays in the row as it is, and the page is told (it stores the row and opens its products).
  void TomarTecleado() override;
};

// Registers the two edits with the box edit factory.
void RegistrarEditsActividad(marco::CFabricaEdit& fabrica);

}  // namespace actividades

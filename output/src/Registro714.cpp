/*
 * Builds the fixed-length text record behind the 714 barcode from a DatosPatrimonio, and prepares
 * the barcode frame. DatosCodigoBarras714 views the data as raw bytes and takes the personal-data
 * slice. It then appends fields in a fixed order, each at a fixed width, to a CEscritorRegistro of
 * kLongitudRegistro714 characters. PrepararTrama714 sets the frame's prefix and takes its
 * identifier from the same NIF bytes.
 */
#include "output/Registro714.h"

#include <span>

#include "framework/Utilidades.h"
#include "output/CodigoBarrasDatos.h"
#include "output/ImpresionReglas.h"
#include "output/Registro714Campos.h"
#include "output/RegistroPdf417.h"

namespace salida {

std::string DatosCodigoBarras714(const DatosPatrimonio& datos, const SVistaRegistro714& vista) {
  using namespace registro_714;
  constexpr int kAnchoImporte = 15;
  const CAreaBytes area = CAreaBytes::De(datos);
  // Offsets read through personales are relative to the personal-data block; offsets read through
  // area count from the start of the data.
  const CAreaBytes personales = area.Tramo(kDatosPersonales, sizeof(RegPatDatosPersonales));
  CEscritorRegistro registro(kLongitudRegistro714);

  registro.Texto("1", 1);
  registro.Texto("714", 3);
  registro.Texto(vista.ejercicioFiscal, 4);
  registro.Texto(personales.Bytes(kCodigo51, 2), 2);
  registro.Texto(personales.Bytes(kCodigo67, 3), 3);
  registro.Texto("000", 3);
  registro.Texto("00000000", 8);
  registro.Texto("0000000", 7);
  registro.Texto("F", 1);
  registro.Texto(IdentificacionRegistro(personales.Bytes(kIdentificacionImpresa, kAnchoIdentificacionImpresa)), 20);
  registro.Texto(std::string(1, vista.letraWindows), 1);
  registro.Texto(std::string(1, LetraMayuscula(vista.letraIdioma)), 1);
  registro.Texto(ReferenciaRegistro(personales.Bytes(kReferencia, kAnchoReferencia)), 13);
  registro.Texto(personales.Bytes(kNif, kAnchoNif), 9);
  const std::string_view apellidos = personales.Texto(kApellidos, kAnchoApellidos);
  registro.Texto(marco::QuitarAcentos(apellidos), 3);
  registro.Texto(UnirTextos(apellidos, personales.Texto(kNombre, kAnchoNombre), 40), 40);
  registro.Texto(personales.Bytes(kCodigoPagina1, 2), 2);
  // Scans kClaseDeclarante in order, and the first flag equal to 1 picks the digit '3' + k. For
  // example, a set second flag gives '4', and no set flag leaves '0'.
  char clase = '0';
  for (std::size_t k = 0; k < kClaseDeclarante.size(); ++k) {
    if (personales.Byte(kClaseDeclarante[k]) == 1) {
      clase = static_cast<char>('3' + k);
      break;
    }
  }
  registro.Texto(std::string(1, clase), 1);
  registro.Marca(personales.Byte(kCalculoDI));
  registro.Marca(personales.Byte(kSinMinimoExento));

  // The summary amounts go out in kImportesResumen order, each kAnchoImporte wide.
  for (const std::uint16_t d : kImportesResumen) registro.Importe(area.Double(kResumen + d), kAnchoImporte);
  registro.Importe(area.Double(kDI + kDatoDI), kAnchoImporte);
  // This value is scaled by 100 before it is written, so 1.25 becomes 125.0.
  registro.Importe(area.Double(kResumen + kTipoMedio) * 100.0, kAnchoImporte);
  return registro.Resultado();
}

void PrepararTrama714(CCodigoBarrasDatos& trama, const DatosPatrimonio& datos) {
  using namespace registro_714;
  trama.PonerPrefijo(kPrefijoTrama714);
  // Reads the same NIF bytes as the record, addressed from the start of the data as
  // kDatosPersonales + kNif.
  trama.PonerIdentificador(CAreaBytes::De(datos).Texto(kDatosPersonales + kNif, kAnchoNif));
}

}  // namespace salida

// The rules of a wait for the store (framework/EsperaAlmacen.h), without a window: when the notice comes, how often
// the windows are seen to, and a wait the person stopped.
#include "framework/EsperaAlmacen.h"

#include <gtest/gtest.h>

namespace marco::prueba_espera_almacen {
namespace {

using std::chrono::milliseconds;
using Reloj = CEsperaAlmacen::Reloj;

// The looks of one wait, each a number of milliseconds after its start: whether the wait goes on, the notice is
// shown and the windows are seen to at each.
struct SMirada {
  int ms;
  bool seguir, aviso, atender;
};

TEST(EsperaAlmacen, ElAvisoLlegaTrasUnaEsperaQueDuraYLasVentanasSeAtiendenCadaPoco) {
  CEsperaAlmacen espera;
  const Reloj::time_point inicio{};
  const SMirada miradas[] = {
      {0, true, false, false},     // an ordinary wait (another user's save) shows nothing
      {299, true, false, false},   //
      {300, true, true, true},     // the notice, and the windows seen to at once
      {305, true, false, false},   // not again within a frame
      {315, true, false, true},    //
      {316, true, false, false},   //
      {2000, true, false, true},   // the notice stays: not shown twice
  };
  for (const SMirada& m : miradas) {
    const CEsperaAlmacen::SPaso paso = espera.Mirar(inicio, inicio + milliseconds(m.ms));
    EXPECT_EQ(paso.seguir, m.seguir) << m.ms;
    EXPECT_EQ(paso.mostrarAviso, m.aviso) << m.ms;
    EXPECT_EQ(paso.atender, m.atender) << m.ms;
  }
  EXPECT_TRUE(espera.AvisoMostrado());
  // A second try of the same series goes on with the notice up: its windows are seen to from its start.
  const Reloj::time_point segundo = inicio + milliseconds(2100);
  EXPECT_TRUE(espera.EntreIntentos(segundo).atender);
  EXPECT_TRUE(espera.Mirar(segundo, segundo + milliseconds(15)).atender);
  EXPECT_FALSE(espera.Mirar(segundo, segundo + milliseconds(20)).mostrarAviso);
}

// Stopped by the person, every wait gives up at once (the remaining tries of the series too), until the wait is
// over; the next one waits again and shows its notice again when it lasts.
TEST(EsperaAlmacen, UnaEsperaDetenidaTerminaEnSeguidaHastaQueSeAcaba) {
  CEsperaAlmacen espera;
  const Reloj::time_point inicio{};
  ASSERT_TRUE(espera.Mirar(inicio, inicio + milliseconds(400)).mostrarAviso);
  espera.Detener();
  EXPECT_FALSE(espera.Mirar(inicio, inicio + milliseconds(401)).seguir);
  EXPECT_FALSE(espera.Mirar(inicio + milliseconds(500), inicio + milliseconds(500)).seguir) << "the next try";
  EXPECT_FALSE(espera.EntreIntentos(inicio + milliseconds(600)).seguir);
  espera.Terminar();
  EXPECT_FALSE(espera.Detenida());
  EXPECT_FALSE(espera.AvisoMostrado());
  const Reloj::time_point otra = inicio + milliseconds(5000);
  EXPECT_TRUE(espera.Mirar(otra, otra).seguir);
  EXPECT_FALSE(espera.Mirar(otra, otra + milliseconds(100)).mostrarAviso);
  EXPECT_TRUE(espera.Mirar(otra, otra + milliseconds(300)).mostrarAviso);
}

}  // namespace
}  // namespace marco::prueba_espera_almacen

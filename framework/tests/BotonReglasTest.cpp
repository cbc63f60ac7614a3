// The rules of the owner-drawn buttons, without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "framework/BotonBmpReglas.h"
#include "framework/BotonCJReglas.h"
#include "framework/BotonMapaReglas.h"
#include "framework/BotonRedondoReglas.h"
#include "framework/BotonTipos.h"

namespace marco::prueba_boton_reglas {
namespace {

using C = EColorSistema;

TEST(BotonColores, LasCuatroGrisesTomanLosColoresDelUsuarioYLosDemasSeQuedan) {
  SColoresSistema s;
  s.cara = {10, 20, 30};
  s.texto = {40, 50, 60};
  s.sombra = {70, 80, 90};
  s.luz = {100, 110, 120};
  // Only the four exact greys are replaced: 0 by the text colour, 128 by the shadow, 192 by the
  // face and 255 by the light. Near misses such as 127 or {192,192,193}, and any other colour,
  // pass through unchanged.
  const std::pair<SColorBoton, SColorBoton> casos[] = {
      {{0, 0, 0}, s.texto},           {{128, 128, 128}, s.sombra},    {{192, 192, 192}, s.cara},
      {{255, 255, 255}, s.luz},       {{127, 127, 127}, {127, 127, 127}}, {{192, 192, 193}, {192, 192, 193}},
      {{255, 0, 0}, {255, 0, 0}},
  };
  for (const auto& [entrada, salida] : casos) {
    const SColorBoton obtenido = MapearColorSistema(entrada, s);
    EXPECT_EQ(obtenido, salida) << int(entrada.r) << "," << int(entrada.g) << "," << int(entrada.b);
  }
}

// ---- CBotonBmp -------------------------------------------------------------------------------------------

TEST(BotonBmpReglas, BordesYColoresSegunPlanoRatonYPulsacion) {
  struct Caso {
    bool plano, encima, dibujarBorde, pulsado;
    EBordeBoton borde;
    EColoresBoton colores;
    int icono;
  } casos[] = {
      {true, false, true, false, EBordeBoton::Ninguno, EColoresBoton::Fuera, 2},
      {true, true, true, false, EBordeBoton::FinoRealzado, EColoresBoton::Dentro, 1},
      {true, true, false, false, EBordeBoton::Ninguno, EColoresBoton::Dentro, 1},
      {true, false, true, true, EBordeBoton::FinoHundido, EColoresBoton::Dentro, 1},
      {true, false, false, true, EBordeBoton::Ninguno, EColoresBoton::Dentro, 1},
      {false, false, true, false, EBordeBoton::Realce3D, EColoresBoton::Fuera, 2},
      {false, false, true, true, EBordeBoton::MarcoSombra, EColoresBoton::Dentro, 1},
  };
  // Flat is switched on before MoverRaton because a normal button ignores the mouse, as a later
  // test shows. The hover is set first and the case's flatness applied after. Every non-flat case
  // here has encima false.
  for (const Caso& c : casos) {
    CReglasBotonBmp reglas;
    reglas.PonerPlano(true);
    if (c.encima) reglas.MoverRaton(true, false);
    reglas.PonerPlano(c.plano);
    reglas.PonerDibujarBorde(c.dibujarBorde);
    reglas.PonerTamanoIcono(32, 32);
    // The state triple starts with pressed and then focus. The two trailing flags say whether
    // there is an icon and whether there is text. The expected icon index is 2 for the Fuera
    // colours and 1 for Dentro.
    const SCaraBotonBmp cara = reglas.Cara({0, 0, 100, 40}, {c.pulsado, false, false}, true, true);
    SCOPED_TRACE(testing::Message() << "plano " << c.plano << " encima " << c.encima << " borde "
                                    << c.dibujarBorde << " pulsado " << c.pulsado);
    EXPECT_EQ(cara.borde, c.borde);
    EXPECT_EQ(cara.colores, c.colores);
    EXPECT_EQ(cara.icono, c.icono);
    EXPECT_FALSE(cara.marcoNegro);
  }
}

TEST(BotonBmpReglas, ConFocoElAspectoNormalLlevaMarcoNegroYRectanguloDeFoco) {
  CReglasBotonBmp reglas;
  reglas.PonerPlano(false);
  // Non-flat and focused, without the mouse. The black frame shrinks the face by one pixel on each
  // side, so 100x40 becomes {1,1,98,38}. The focus rectangle sits three pixels in, giving
  // {3,3,94,34}, and the text uses the whole interior.
  const SCaraBotonBmp cara = reglas.Cara({0, 0, 100, 40}, {false, true, false}, false, true);
  EXPECT_TRUE(cara.marcoNegro);
  EXPECT_EQ(cara.interior, (SRectBoton{1, 1, 98, 38}));
  EXPECT_TRUE(cara.conFoco);
  EXPECT_EQ(cara.rectFoco, (SRectBoton{3, 3, 94, 34}));
  EXPECT_EQ(cara.areaTexto, cara.interior);

  // Flat: the focus rectangle only with the flat-focus option, never the black frame.
  reglas.PonerPlano(true);
  EXPECT_FALSE(reglas.Cara({0, 0, 100, 40}, {false, true, false}, false, true).conFoco);
  EXPECT_FALSE(reglas.Cara({0, 0, 100, 40}, {false, true, false}, false, true).marcoNegro);
  reglas.PonerFocoPlano(true);
  EXPECT_TRUE(reglas.Cara({0, 0, 100, 40}, {false, true, false}, false, true).conFoco);
}

TEST(BotonBmpReglas, ColocacionDelIconoYDelTexto) {
  struct Caso {
    int alineacion;
    bool mostrarTexto, texto, pulsado;
    SRectBoton item, icono, area;
  } casos[] = {
      // Icon left of the text: 3 pixels from the left, text after the icon width + 3.
      {0, true, true, false, {0, 0, 100, 40}, {3, 4, 32, 32}, {35, 0, 65, 40}},
      {0, true, true, true, {0, 0, 100, 40}, {4, 5, 32, 32}, {36, 1, 65, 40}},
      // No text (or text not shown): centred.
      {0, true, false, false, {0, 0, 100, 40}, {34, 4, 32, 32}, {0, 0, 100, 40}},
      {0, false, true, false, {0, 0, 100, 40}, {34, 4, 32, 32}, {0, 0, 100, 40}},
      // Icon above the text.
      {1, true, true, false, {0, 0, 80, 60}, {24, 0, 32, 32}, {0, 32, 80, 28}},
      {1, true, false, false, {0, 0, 80, 60}, {24, 14, 32, 32}, {0, 0, 80, 60}},
      // Any other alignment: centred both ways, the text over the whole face.
      {2, true, true, false, {0, 0, 80, 60}, {24, 14, 32, 32}, {0, 0, 80, 60}},
      {-1, true, true, true, {0, 0, 80, 60}, {25, 15, 32, 32}, {1, 1, 80, 60}},
  };
  // Worked numbers for the first row, with a 32x32 icon on a 100x40 face. The icon sits at x 3 and
  // y (40-32)/2 = 4. The text starts at 3+32 = 35 and is 100-35 = 65 wide. Pressing moves the icon
  // and the text area one pixel right and down but keeps their sizes. When centred, the icon goes
  // to x (100-32)/2 = 34. Above the text on 80x60, the icon sits at (24,0) and the text gets y 32
  // and height 28. Without text, the icon drops to y (60-32)/2 = 14.
  for (const Caso& c : casos) {
    CReglasBotonBmp reglas;
    reglas.PonerAlineacion(c.alineacion);
    reglas.PonerMostrarTexto(c.mostrarTexto);
    reglas.PonerTamanoIcono(32, 32);
    const SCaraBotonBmp cara = reglas.Cara(c.item, {c.pulsado, false, false}, true, c.texto);
    SCOPED_TRACE(testing::Message() << "alineacion " << c.alineacion << " texto " << c.texto << " pulsado "
                                    << c.pulsado);
    EXPECT_TRUE(cara.conIcono);
    EXPECT_EQ(cara.conTexto, c.mostrarTexto && c.texto);
    EXPECT_EQ(cara.rectIcono, c.icono);
    EXPECT_EQ(cara.areaTexto, c.area);
  }
}

TEST(BotonBmpReglas, SinIconoNoHayIconoYElTextoOcupaLaCara) {
  CReglasBotonBmp reglas;
  reglas.PonerTamanoIcono(32, 32);
  // The third argument false means no icon, so the text area is the full item rectangle.
  const SCaraBotonBmp cara = reglas.Cara({0, 0, 100, 40}, {}, false, true);
  EXPECT_FALSE(cara.conIcono);
  EXPECT_EQ(cara.areaTexto, (SRectBoton{0, 0, 100, 40}));
}

TEST(BotonBmpReglas, ElBotonPlanoSeLevantaBajoElRatonYBajaAlSalir) {
  CReglasBotonBmp reglas;
  // The first argument is whether the pointer is over the button, the second whether a mouse
  // button is held down. The return value says whether the face must be repainted, so it is true
  // only on a change of raised state.
  EXPECT_TRUE(reglas.MoverRaton(true, false));
  EXPECT_TRUE(reglas.RatonEncima());
  EXPECT_FALSE(reglas.MoverRaton(true, false));  // still over: no repaint
  EXPECT_TRUE(reglas.MoverRaton(false, false));
  EXPECT_FALSE(reglas.RatonEncima());
  EXPECT_FALSE(reglas.MoverRaton(false, false));

  // Pressed elsewhere and dragged in: it does not rise.
  EXPECT_FALSE(reglas.MoverRaton(true, true));
  EXPECT_FALSE(reglas.RatonEncima());
  // Raised, then pressed and dragged out: it drops.
  reglas.MoverRaton(true, false);
  EXPECT_TRUE(reglas.MoverRaton(false, true));
  EXPECT_FALSE(reglas.RatonEncima());

  // Losing the focus or the capture drops it too.
  reglas.MoverRaton(true, false);
  // Losing the focus lowers a raised button and reports a repaint. A second loss has nothing to
  // lower and returns false.
  EXPECT_TRUE(reglas.PerderFoco());
  EXPECT_FALSE(reglas.PerderFoco());
  reglas.MoverRaton(true, false);
  EXPECT_TRUE(reglas.PerderCaptura());
  EXPECT_FALSE(reglas.RatonEncima());
}

TEST(BotonBmpReglas, ElBotonNormalNoSigueAlRaton) {
  CReglasBotonBmp reglas;
  reglas.PonerPlano(false);
  // A normal button never rises under the mouse, so its colours stay Fuera.
  EXPECT_FALSE(reglas.MoverRaton(true, false));
  EXPECT_FALSE(reglas.RatonEncima());
  EXPECT_EQ(reglas.Cara({0, 0, 50, 20}, {}, false, false).colores, EColoresBoton::Fuera);
}

TEST(BotonBmpReglas, AnillosDeLosBordes) {
  // Realce3D gives two rings, FinoHundido one ring with the light and shadow order reversed, and
  // Ninguno none.
  const SAnillosBorde realce = AnillosBorde(EBordeBoton::Realce3D);
  ASSERT_EQ(realce.cuantos, 2);
  EXPECT_EQ(realce.anillo[0], (SAnilloBorde{C::Luz, C::SombraOscura}));
  EXPECT_EQ(realce.anillo[1], (SAnilloBorde{C::Claro, C::Sombra}));
  const SAnillosBorde hundido = AnillosBorde(EBordeBoton::FinoHundido);
  ASSERT_EQ(hundido.cuantos, 1);
  EXPECT_EQ(hundido.anillo[0], (SAnilloBorde{C::Sombra, C::Luz}));
  EXPECT_EQ(AnillosBorde(EBordeBoton::Ninguno).cuantos, 0);
}

// ---- CCJButton ------------------------------------------------------------------------------------------

TEST(BotonCJReglas, SoloUnBotonMuestraLaCaraCalienteALaVez) {
  // The witness is shared by all the buttons so that at most one of them owns the hot face.
  // Temporizador takes whether the pointer is over the button and returns whether to repaint and
  // whether to stop its timer.
  CTestigoCaliente testigo;
  CReglasCJButton a;
  CReglasCJButton b;

  SAccionCJ accion = a.Temporizador(true, testigo);
  EXPECT_TRUE(a.Caliente());
  EXPECT_TRUE(accion.repintar);
  EXPECT_FALSE(accion.pararTemporizador);
  EXPECT_FALSE(a.Temporizador(true, testigo).repintar);  // already hot

  // The pointer moves to b while a is still hot: b waits.
  accion = b.Temporizador(true, testigo);
  EXPECT_FALSE(b.Caliente());
  EXPECT_FALSE(accion.pararTemporizador);

  // a sees the pointer gone: it stops, goes back to the plain face and lets b rise.
  accion = a.Temporizador(false, testigo);
  EXPECT_TRUE(accion.pararTemporizador);
  EXPECT_TRUE(accion.repintar);
  EXPECT_FALSE(a.Caliente());
  EXPECT_TRUE(b.Temporizador(true, testigo).repintar);
  EXPECT_TRUE(b.Caliente());
  EXPECT_EQ(testigo.Dueno(), &b);

  // A button that goes away while hot gives the witness back.
  b.Olvidar(testigo);
  EXPECT_EQ(testigo.Dueno(), nullptr);
  EXPECT_TRUE(a.Temporizador(true, testigo).repintar);
}

TEST(BotonCJReglas, PulsadoONoPlanoNoSeCalienta) {
  CTestigoCaliente testigo;
  CReglasCJButton boton;
  boton.Temporizador(true, testigo);
  ASSERT_TRUE(boton.Caliente());
  // Pressing takes the hot face away on the next tick. The button releases the witness, stops its
  // timer and repaints.
  boton.BotonAbajo();
  const SAccionCJ accion = boton.Temporizador(true, testigo);
  EXPECT_TRUE(accion.pararTemporizador);
  EXPECT_TRUE(accion.repintar);
  EXPECT_FALSE(boton.Caliente());
  EXPECT_EQ(testigo.Dueno(), nullptr);

  CReglasCJButton normal;
  normal.PonerPlano(false);
  // A normal button never becomes hot but keeps its timer while the pointer stays over it.
  const SAccionCJ sinCara = normal.Temporizador(true, testigo);
  EXPECT_FALSE(normal.Caliente());
  EXPECT_FALSE(sinCara.pararTemporizador);  // keeps watching while the pointer is over it
}

TEST(BotonCJReglas, CarasSegunEstado) {
  const SRectBoton cliente{0, 0, 24, 24};
  CReglasCJButton boton;
  // Cara takes the client rectangle, the state and whether the pointer is over the button. An idle
  // flat button has an invisible border, and its icon fills the client area.
  EXPECT_EQ(boton.Cara(cliente, {}, false).borde, EBordeBoton::Invisible);
  EXPECT_EQ(boton.Cara(cliente, {}, false).rectIcono, cliente);

  boton.BotonAbajo();
  // Pressed with the pointer over it, the button sinks: a thin sunken border, and the icon moves
  // one pixel right and down. Pressed with the pointer away, the icon stays put.
  const SCaraCJ pulsado = boton.Cara(cliente, {true, false, false}, true);
  EXPECT_EQ(pulsado.borde, EBordeBoton::FinoHundido);
  EXPECT_EQ(pulsado.rectIcono, (SRectBoton{1, 1, 24, 24}));
  EXPECT_EQ(boton.Cara(cliente, {false, false, false}, false).rectIcono, cliente);  // pointer away
  boton.BotonArriba();

  CTestigoCaliente testigo;
  boton.Temporizador(true, testigo);
  const SCaraCJ caliente = boton.Cara(cliente, {}, true);
  EXPECT_TRUE(caliente.caliente);
  EXPECT_EQ(caliente.borde, EBordeBoton::FinoRealzado);

  CReglasCJButton normal;
  normal.PonerPlano(false);
  // A normal button always shows a double border, raised at rest and sunken when pressed.
  EXPECT_EQ(normal.Cara(cliente, {}, false).borde, EBordeBoton::DobleRealzado);
  EXPECT_EQ(normal.Cara(cliente, {true, false, false}, false).borde, EBordeBoton::DobleHundido);
}

// ---- CMappedBitmapButton --------------------------------------------------------------------------------

TEST(BotonMapaReglas, ImagenPorEstadoYAnchoDeCadaImagen) {
  // The image is chosen by state: 0 for the empty state, and 1, 2 or 3 as the flags shown are set.
  // The width of each image is a quarter of the bitmap, truncated, so 97 gives 24. Anything under
  // 4, including zero and negative widths, gives 0.
  EXPECT_EQ(ImagenMapa({}), 0);
  EXPECT_EQ(ImagenMapa({true, true, true}), 1);
  EXPECT_EQ(ImagenMapa({false, true, true}), 2);
  EXPECT_EQ(ImagenMapa({false, false, true}), 3);
  EXPECT_EQ(AnchoImagenMapa(96), 24);
  EXPECT_EQ(AnchoImagenMapa(97), 24);
  EXPECT_EQ(AnchoImagenMapa(4), 1);
  EXPECT_EQ(AnchoImagenMapa(3), 0);
  EXPECT_EQ(AnchoImagenMapa(0), 0);
  EXPECT_EQ(AnchoImagenMapa(-8), 0);
}

// ---- CBotonRedondo --------------------------------------------------------------------------------------

TEST(BotonRedondoReglas, ElRectanguloSeHaceCuadradoDelLadoMenor) {
  struct Caso {
    int ancho, alto, lado, centro, radio;
  } casos[] = {
      {60, 40, 40, 20, 19}, {40, 60, 40, 20, 19}, {41, 41, 41, 20, 19}, {2, 30, 2, 1, 0}, {0, 10, 0, 0, 0},
  };
  // The square takes the shorter side, and the centre is half of it. For 41x41 the side is 41, the
  // centre 20 and the radius 19. Side 2 gives centre 1 and radius 0, and side 0 gives zero for all
  // three, never a negative radius.
  for (const Caso& c : casos) {
    const CGeometriaRedonda g = CGeometriaRedonda::Cuadrar(c.ancho, c.alto);
    SCOPED_TRACE(testing::Message() << c.ancho << " x " << c.alto);
    EXPECT_EQ(g.Lado(), c.lado);
    EXPECT_EQ(g.CentroX(), c.centro);
    EXPECT_EQ(g.CentroY(), c.centro);
    EXPECT_EQ(g.Radio(), c.radio);
  }
}

TEST(BotonRedondoReglas, SoloCuentaLoQueCaeDentroDelCirculo) {
  const CGeometriaRedonda g = CGeometriaRedonda::Cuadrar(60, 40);
  struct Caso {
    int x, y;
    bool dentro;
  } casos[] = {
      {20, 20, true}, {0, 20, true},   {39, 20, true},  {20, 0, true},   {20, 39, true}, {6, 6, true},
      {5, 5, false},  {0, 0, false},   {39, 39, false}, {1, 38, false},  {40, 20, false}, {50, 20, false},
      {-1, 20, false}, {20, -1, false},
  };
  // From a 60x40 rectangle the square is 40 at the origin. The cases expect the disc inscribed in
  // that square. (6,6) is in and (5,5) out, and the opposite corners (39,39) and (1,38) are out.
  // Nothing at x 40 or beyond, or at negative coordinates, counts.
  for (const Caso& c : casos) EXPECT_EQ(g.Dentro(c.x, c.y), c.dentro) << c.x << "," << c.y;
}

TEST(BotonRedondoReglas, SombreadoDeArribaIzquierdaAAbajoDerecha) {
  const SColorBoton blanco{255, 255, 255};
  const SColorBoton negro{0, 0, 0};
  // c1 falls up and to the left of the centre, c2 opposite; in between (cos a + 1) / 2, truncated.
  EXPECT_GE(ColorSombreado(-10, -10, blanco, negro).r, 254);
  EXPECT_EQ(ColorSombreado(10, 10, blanco, negro), negro);
  // A worked check of the stated rule: straight up is 45 degrees from up-left, and 255 x (cos 45 +
  // 1) / 2 = 217.6, truncated to 217. Straight right is 135 degrees away, which gives 255 x 0.146,
  // or 37.
  EXPECT_EQ(ColorSombreado(0, -19, blanco, negro), (SColorBoton{217, 217, 217}));
  EXPECT_EQ(ColorSombreado(19, 0, blanco, negro).r, 37);  // right of the centre: mostly c2
  // Left and top are alike (the angle wraps around on the left).
  EXPECT_NEAR(ColorSombreado(-19, 0, blanco, negro).r, 217, 1);
  // Each channel on its own.
  EXPECT_EQ(ColorSombreado(0, -19, {255, 0, 0}, {0, 255, 0}), (SColorBoton{217, 37, 0}));
}

TEST(BotonRedondoReglas, PuntosDelCirculoSobreElRadioYSimetricos) {
  for (int radio : {0, 1, 5, 18, 19}) {
    // Each point must lie within 0.6 pixels of the radius. The set of points must be unchanged by
    // flipping x, flipping y and swapping x with y. Radius 0 must still give the centre point.
    const auto puntos = PuntosCirculo(20, 20, radio);
    std::set<std::pair<int, int>> conjunto;
    for (const SPuntoBoton& p : puntos) {
      const double d = std::hypot(p.x - 20, p.y - 20);
      EXPECT_LE(std::abs(d - radio), 0.6) << "radio " << radio << " punto " << p.x << "," << p.y;
      conjunto.insert({p.x - 20, p.y - 20});
    }
    for (const auto& [dx, dy] : conjunto) {
      EXPECT_TRUE(conjunto.count({-dx, dy}) && conjunto.count({dx, -dy}) && conjunto.count({dy, dx}))
          << "radio " << radio;
    }
    EXPECT_TRUE(conjunto.count({radio, 0}) && conjunto.count({0, -radio}));
  }
  const auto punteado = PuntosCirculoPunteado(20, 20, 14);
  const auto entero = PuntosCirculo(20, 20, 14);
  // The dotted circle at radius 14 must keep between a third and two thirds of the full circle's
  // points. A negative radius gives no points at all.
  EXPECT_LT(punteado.size(), entero.size() * 2 / 3);
  EXPECT_GT(punteado.size(), entero.size() / 3);
  EXPECT_TRUE(PuntosCirculo(0, 0, -1).empty());
}

TEST(BotonRedondoReglas, CaraSegunEstado) {
  const CGeometriaRedonda g = CGeometriaRedonda::Cuadrar(60, 40);

  // The fourth argument selects the flat look, and the third turns on the focus ring. Here the 40
  // side gives an outer radius of 19, the next ring 18 and text radius 17, centred at (20,20).
  // Pressing swaps each ring's two colours and moves the text centre one pixel right and down.
  const SCaraRedonda normal = CaraRedonda(g, {}, false, false);
  ASSERT_EQ(normal.circulos.size(), 2u);
  EXPECT_EQ(normal.circulos[0].radio, 19);
  EXPECT_TRUE(normal.circulos[0].sombreado);
  EXPECT_EQ(normal.circulos[0].c1, C::Luz);
  EXPECT_EQ(normal.circulos[0].c2, C::SombraOscura);
  EXPECT_EQ(normal.circulos[1].radio, 18);
  EXPECT_EQ(normal.circulos[1].c1, C::Claro);
  EXPECT_EQ(normal.circulos[1].c2, C::Sombra);
  EXPECT_EQ(normal.radioTexto, 17);
  EXPECT_EQ(normal.centroTexto, (SPuntoBoton{20, 20}));
  EXPECT_FALSE(normal.anilloPunteado);

  const SCaraRedonda pulsado = CaraRedonda(g, {true, false, false}, false, false);
  EXPECT_EQ(pulsado.circulos[0].c1, C::SombraOscura);
  EXPECT_EQ(pulsado.circulos[0].c2, C::Luz);
  EXPECT_EQ(pulsado.circulos[1].c1, C::Sombra);
  EXPECT_EQ(pulsado.circulos[1].c2, C::Claro);
  EXPECT_EQ(pulsado.centroTexto, (SPuntoBoton{21, 21}));

  // The focus ring only with the option: a black ring outside, the dotted circle 4 pixels inside.
  EXPECT_EQ(CaraRedonda(g, {false, true, false}, false, false).circulos.size(), 2u);
  // With focus and the option, a black ring takes radius 19 ahead of the two shaded rings. The
  // dotted ring sits at 18-4 = 14, and the text radius shrinks to 16.
  const SCaraRedonda foco = CaraRedonda(g, {false, true, false}, true, false);
  ASSERT_EQ(foco.circulos.size(), 3u);
  EXPECT_TRUE(foco.circulos[0].negro);
  EXPECT_EQ(foco.circulos[0].radio, 19);
  EXPECT_EQ(foco.circulos[1].radio, 18);
  EXPECT_TRUE(foco.anilloPunteado);
  EXPECT_EQ(foco.radioPunteado, 14);
  EXPECT_EQ(foco.radioTexto, 16);

  // With the third state flag set and the flat look, there are two rings: black outside and a flat
  // light ring inside. The text is drawn grey.
  const SCaraRedonda plano = CaraRedonda(g, {false, false, true}, false, true);
  ASSERT_EQ(plano.circulos.size(), 2u);
  EXPECT_TRUE(plano.circulos[0].negro);
  EXPECT_FALSE(plano.circulos[1].sombreado);
  EXPECT_EQ(plano.circulos[1].c1, C::Luz);
  EXPECT_TRUE(plano.textoGris);
}

}  // namespace
}  // namespace marco::prueba_boton_reglas

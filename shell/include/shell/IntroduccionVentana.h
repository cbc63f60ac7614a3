// The introduction screen: a small modal window with the program's logo (its emblem still and whole at the top, the
// program's name and what it prepares rolling below it), the box "No volver a mostrar la pantalla de introducción" and a button to go on. It closes by itself
// after a few seconds; however it closes, a checked box turns the screen off in the profile (Introduccion.h).
// "Acerca de Korvelix" shows the same logo, with the program's version.
#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include "shell/Introduccion.h"

class wxCheckBox;
class wxStaticBitmap;

namespace plataforma {
class CPerfil;
}

namespace marco {
class CLogoStatic;
}

namespace shell {

// The program's logo as both screens show it: a light grey panel with the emblem (kEmblemaPrograma) still and whole
// at its top, and below it the animated logo rolling its text on the same light grey, 10 ms a tick (not started).
// The panel goes into the screen's sizer; `logo` and `emblema` get its two parts.
wxWindow* CrearLogoPrograma(wxWindow* padre, marco::CLogoStatic*& logo, wxStaticBitmap*& emblema);

class CDlgIntroduccion : public wxDialog {
 public:
  // `milisegundos`: how long it stays before closing by itself (0: until the user closes it).
  CDlgIntroduccion(wxWindow* padre, plataforma::CPerfil& perfil, int milisegundos = kMilisegundosIntroduccion);
  ~CDlgIntroduccion() override;

  int ShowModal() override;

  marco::CLogoStatic* DameLogo() const { return m_pLogo; }
  wxStaticBitmap* DameEmblema() const { return m_pEmblema; }
  wxCheckBox* DameNoVolverAMostrar() const { return m_pNoVolver; }
  // True once the screen has closed and the profile has had the box's answer.
  bool Terminada() const { return m_bTerminada; }
  // True when it closed because its time ran out, not by a key, a click or its close box.
  bool CerradaPorSiMisma() const { return m_bPorSiMisma; }

 private:
  // Closes the screen with `codigo`, after writing the box's answer to the profile (once).
  void Terminar(int codigo);

  plataforma::CPerfil& m_perfil;
  marco::CLogoStatic* m_pLogo = nullptr;
  wxStaticBitmap* m_pEmblema = nullptr;
  wxCheckBox* m_pNoVolver = nullptr;
  wxTimer m_temporizador;
  int m_nMilisegundos = 0;
  bool m_bTerminada = false;
  bool m_bPorSiMisma = false;
};

// Shows the screen, modal, with no window over which to show it yet, and waits until it closes and the keys that
// answer a window are let go (after a screen that closed by itself, until none has been pressed for a moment), so
// that a key meant for the screen answers nothing the start shows next.
void MostrarPantallaIntroduccion(plataforma::CPerfil& perfil);

// "Acerca de Korvelix": the logo running, the program's name, what it prepares and its version, and "Aceptar"
// (Return and Escape close it too).
class CDlgAcercaDe : public wxDialog {
 public:
  explicit CDlgAcercaDe(wxWindow* padre);
  int ShowModal() override;
  marco::CLogoStatic* DameLogo() const { return m_pLogo; }
  wxStaticBitmap* DameEmblema() const { return m_pEmblema; }

 private:
  marco::CLogoStatic* m_pLogo = nullptr;
  wxStaticBitmap* m_pEmblema = nullptr;
};

}  // namespace shell

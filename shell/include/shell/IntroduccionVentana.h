// The introduction screen: a small modal window with the animated logo (the emblem, the program's name and what it
// prepares), the box "No volver a mostrar la pantalla de introducción" and a button to go on. It closes by itself
// after a few seconds; however it closes, a checked box turns the screen off in the profile (Introduccion.h).
// "Acerca de Korvelix" shows the same logo, with the program's version.
#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include "shell/Introduccion.h"

class wxCheckBox;

namespace plataforma {
class CPerfil;
}

namespace marco {
class CLogoStatic;
}

namespace shell {

// The program's animated logo as both screens show it: its text, light grey behind it, 10 ms a tick (not started).
marco::CLogoStatic* CrearLogoPrograma(wxWindow* padre);

class CDlgIntroduccion : public wxDialog {
 public:
  // `milisegundos`: how long it stays before closing by itself (0: until the user closes it).
  CDlgIntroduccion(wxWindow* padre, plataforma::CPerfil& perfil, int milisegundos = kMilisegundosIntroduccion);
  ~CDlgIntroduccion() override;

  int ShowModal() override;

  marco::CLogoStatic* DameLogo() const { return m_pLogo; }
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

 private:
  marco::CLogoStatic* m_pLogo = nullptr;
};

}  // namespace shell

// What the window tests read of what is drawn: a view's own painting, what the screen shows of a window, and an
// image kept beside the tests' other outputs for a person to look at.
#pragma once

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/window.h>

#ifdef __WXGTK3__
#include <cairo.h>
#endif

#include <string>

namespace pruebas {

// The page as the window paints it, drawn by the view's own painting (its OnDraw) into an image of its window's
// client area. (Under Xvfb the screen may keep a window's first painting only, or another test's window, so the
// states are taken this way.)
template <class TVista>
wxImage Dibujo(TVista& vista) {
  const wxSize tam = vista.DameVentana()->GetClientSize();
  wxBitmap bitmap(tam.x, tam.y, 24);
  {
    wxMemoryDC memoria(bitmap);
    vista.OnDraw(&memoria);
  }
  return bitmap.ConvertToImage();
}

// What the screen shows of the window's client area, once what it has still to paint is painted.
inline wxImage Captura(wxWindow* ventana) {
  ventana->Update();
  const wxSize tam = ventana->GetClientSize();
  wxBitmap bitmap(tam.x, tam.y, 24);
  wxMemoryDC memoria(bitmap);
  wxScreenDC pantalla;
#ifdef __WXGTK3__
  // The screen's drawing surface lives as long as the process, and cairo keeps on it the copy of the screen it read
  // the first time: every later capture would be that first one (another test's window, when an earlier test of the
  // binary captured). The surface told that the screen changed reads it again.
  if (auto* contexto = static_cast<cairo_t*>(pantalla.GetHandle())) {
    cairo_surface_mark_dirty(cairo_get_target(contexto));
  }
#endif
  const wxPoint origen = ventana->ClientToScreen(wxPoint(0, 0));
  memoria.Blit(0, 0, tam.x, tam.y, &pantalla, origen.x, origen.y);
  memoria.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}

// The image written as a PNG file `nombre` in the tests' temporary folder.
inline void Guardar(const wxImage& img, const std::string& nombre) {
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  img.SaveFile(wxString(::testing::TempDir()) + nombre, wxBITMAP_TYPE_PNG);
}

}  // namespace pruebas

#pragma once

class TCanvas;

namespace velmora {

// The maker's logo: a small calendar page, drawn on the logo image's canvas.
void DrawLogo(TCanvas& canvas, int size);

}  // namespace velmora

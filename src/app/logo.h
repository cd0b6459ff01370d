#pragma once
// The maker's logo: a small calendar page, drawn on the logo image's canvas.
class TCanvas;
void DrawLogo(TCanvas& canvas, int size);

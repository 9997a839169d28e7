#pragma once

struct SDL_Renderer;

namespace lv {

class AlertPanel;
class FrameRenderer;

// Draws the shown alert over the frame already drawn, in canvas points, in the book's colours:
// the frame dimmed behind a cream panel with the warm dark outline, the title and message in
// the outline's colour, teal buttons that sink a little while pressed. Draws nothing when no
// alert is shown.
void drawAlert(SDL_Renderer* renderer, FrameRenderer& frame, const AlertPanel& panel);

}  // namespace lv

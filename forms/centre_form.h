#pragma once

class QWidget;

namespace ipv4 {

// Where a window of `window` twips goes on a screen of `screen` twips so
// that it stands in the middle, moved `offset` twips left or up. No bound
// applies: a window larger than the screen gets a negative position.
float centred_position(float screen, float window, float offset = 0.0f);

// Places the window in the middle of its screen, `offset_x` twips to the
// left and `offset_y` twips above the centre. The window keeps its size.
void centre_form(QWidget& window, float offset_x = 0.0f, float offset_y = 0.0f);

} // namespace ipv4

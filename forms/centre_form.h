#pragma once

#include <QMargins>

class QWidget;

namespace netcalc {

// Where a window of `window` twips goes on a screen of `screen` twips so
// that it stands in the middle, moved `offset` twips left or up. No bound
// applies: a window larger than the screen gets a negative position.
float centred_position(float screen, float window, float offset = 0.0f);

// The frame the window system has put around a top-level window: its title
// bar and borders. None until the window is mapped and framed.
QMargins frame_margins(const QWidget& window);

// Places the window in the middle of its screen, `offset_x` twips to the
// left and `offset_y` twips above the centre. The window keeps its size.
// Its outer size counts, frame and title bar included; a window not yet
// framed counts its client area.
void centre_form(QWidget& window, float offset_x = 0.0f, float offset_y = 0.0f);

// The same without offsets for a window not yet framed, counting the frame
// it is expected to get around its client area.
void centre_form(QWidget& window, QMargins expected_frame);

} // namespace netcalc

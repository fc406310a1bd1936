#include "message_box_placement.h"

void PlaceInTheMiddle(QMessageBox&)
{
    // On desktops Qt centres the box, with the window manager's frame, when it is shown.
}

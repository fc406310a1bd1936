#pragma once

#include <QMessageBox>

// Puts a message box, about to be shown, in the middle of the screen where Qt's own placement
// would not (message_box_placement_web.cpp); elsewhere Qt and the window manager place it.
void PlaceInTheMiddle(QMessageBox& box);

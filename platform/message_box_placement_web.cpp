#include "message_box_placement.h"

#include <QScreen>

void PlaceInTheMiddle(QMessageBox& box)
{
    // Qt centres a dialog as if its frame were as deep below it as above, but the browser
    // platform's frame carries its title bar above only: the box would stand half a title bar too
    // high. Shown, the box has its final size and frame, and its frame is centred here.
    box.show();
    const QRect screen = box.screen()->availableGeometry();
    const QSize frame = box.frameGeometry().size();
    box.move(screen.x() + (screen.width() - frame.width()) / 2,
             screen.y() + (screen.height() - frame.height()) / 2);
}

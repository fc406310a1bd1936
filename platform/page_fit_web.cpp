// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "page_fit.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <string>

// The page is the app: its canvas is Qt's screen, in the page's (CSS) pixels.
//
// On a touch screen (a tablet, a phone, a touch Chromebook: any pointer of the device is coarse)
// the window fills the canvas as an app does: scaled as a whole to the largest size that fits,
// with its designed layout and proportions, centred. It is scaled through Qt's scale factor of the
// screen, so Qt draws it at that size, as sharp as at its designed size; the factor follows every
// change of the canvas's size (rotation, a resized browser window).
//
// With a mouse only (a desktop browser), the window keeps its designed size at the top-left
// corner; the browser's zoom enlarges it, drawn sharp by Qt at the zoom's pixel ratio.

namespace {

bool TouchScreen()
{
    using emscripten::val;
    return val::global("window").call<val>("matchMedia", val("(any-pointer: coarse)"))["matches"].as<bool>();
}

// The browser's own property window.devicePixelRatio, taken before the program tells the browser
// platform another ratio through it (below). Its getter reads the page's ratio as it is now: it
// changes with the browser's zoom and when the browser moves to another screen.
emscripten::val PageRatioProperty()
{
    using emscripten::val;
    static const val own = [] {
        // Where the browser defines it: on the window itself, as the standard has it, or on its
        // prototypes.
        val object = val::global("window");
        val found = val::undefined();
        while (found.isUndefined() && !object.isNull()) {
            found = val::global("Object").call<val>("getOwnPropertyDescriptor", object, val("devicePixelRatio"));
            object = val::global("Object").call<val>("getPrototypeOf", object);
        }
        return found;
    }();
    return own;
}

double PageRatio()
{
    return PageRatioProperty()["get"].call<double>("call", emscripten::val::global("window"));
}

// Qt 6.4 leaves parts of a widget undrawn where it draws at fewer device pixels than the widget
// has pixels. A window scaled down on a screen of one device pixel per page pixel (a phone
// narrower than the window) is drawn at twice the device pixels or more instead, and the browser
// shrinks the canvas to its place: the browser platform takes the page's pixel ratio as told.
// Everywhere else it reads the page's own ratio again.
void DrawAtWholeDevicePixels(qreal scale)
{
    using emscripten::val;
    static bool told = false;
    const double pageRatio = PageRatio();
    const double ratio = scale * pageRatio < 1 ? pageRatio * std::ceil(1 / (scale * pageRatio)) : pageRatio;
    const bool tell = ratio != pageRatio;
    if (!tell && !told)
        return;
    if (tell && told && val::global("window")["devicePixelRatio"].as<double>() == ratio)
        return;
    val property = PageRatioProperty();
    if (tell) {
        property = val::object();
        property.set("value", ratio);
        property.set("configurable", true);
    }
    val::global("Object").call<void>("defineProperty", val::global("window"), val("devicePixelRatio"), property);
    told = tell;
    val::module_property("qtResizeAllScreens")(val::null());
}

class TPageFit : public QObject {
public:
    explicit TPageFit(QWidget* mainWindow)
        : QObject(mainWindow), MainWindow(mainWindow), Designed(mainWindow->size())
    {
        QScreen* screen = mainWindow->screen();
        connect(screen, &QScreen::geometryChanged, this, &TPageFit::Fit);
        // A window opened later (a message box) is placed once it has its size.
        qApp->installEventFilter(this);
    }

    void Fit()
    {
        QScreen* screen = MainWindow->screen();
        const bool touch = TouchScreen();
        const QSizeF canvas = screen->handle()->geometry().size();
        const qreal scale = touch ? std::min(canvas.width() / Designed.width(), canvas.height() / Designed.height())
                                  : 1;
        if (scale <= 0)
            return;
        DrawAtWholeDevicePixels(scale);
        // Also when the factor is unchanged: the screen's geometry may have come from a change
        // of the canvas reported under the factor before.
        QHighDpiScaling::setScreenFactor(screen, scale);
        const QRect area = screen->geometry();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->windowHandle())
                continue;
            // The widget's own size is the designed one: the factor changed only its QWindow's.
            const QSize size = window == MainWindow ? Designed : window->size();
            const QMargins frame = window->windowHandle()->frameMargins();
            QPoint place = area.topLeft();
            if (touch || window != MainWindow)
                place += QPoint((area.width() - size.width() - frame.left() - frame.right()) / 2,
                                (area.height() - size.height() - frame.top() - frame.bottom()) / 2);
            // Through the QWindow, whose geometry the factor changed; the widget follows it.
            window->windowHandle()->setGeometry(QRect(place + QPoint(frame.left(), frame.top()), size));
            window->update();
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
            QMetaObject::invokeMethod(this, &TPageFit::Fit, Qt::QueuedConnection);
        // Every paint of a window comes by one of these, before it.
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)
            PaintWholeAtNewRatio();
        return false;
    }

private:
    // The browser platform reads the pixel ratio it draws at anew at each paint: the page's
    // device pixel ratio times its zoom where that is below 1. A tablet turned upright zooms the
    // page out for a moment, until the page is laid out anew, and no size of the page need change
    // with it. At a new ratio the platform starts an empty picture of the window and paints into
    // it only what was due (a blinking cursor); the rest would stay empty until something else is
    // painted there. So a window is painted whole at the first paint at each new ratio.
    static void PaintWholeAtNewRatio()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->windowHandle())
                continue;
            const qreal ratio = window->windowHandle()->devicePixelRatio();
            if (window->property(DrawnAtRatio).toReal() == ratio)
                continue;
            window->setProperty(DrawnAtRatio, ratio);
            window->update();
        }
    }

    static constexpr const char* DrawnAtRatio = "drawnAtRatio";

    QPointer<QWidget> MainWindow;
    const QSize Designed;
};

QPointer<TPageFit> Fitting;

// Qt 6.4's browser platform hears of a new pixel ratio of the page only with a change of the
// page's size, and a browser moved to a screen of other pixels has none: the program listens
// for the ratio itself, and has the platform take the new one.
void FollowPageRatio()
{
    using emscripten::val;
    const std::string ratio = val::global("String")(PageRatio()).as<std::string>();
    val once = val::object();
    once.set("once", true);
    val::global("window")
        .call<val>("matchMedia", val("(resolution: " + ratio + "dppx)"))
        .call<void>("addEventListener", val("change"), val::module_property("pageRatioChanged"), once);
}

void PageRatioChanged(emscripten::val)
{
    emscripten::val::module_property("qtResizeAllScreens")(emscripten::val::null());
    if (Fitting)
        Fitting->Fit();
    FollowPageRatio();
}

} // namespace

EMSCRIPTEN_BINDINGS(page_fit)
{
    emscripten::function("pageRatioChanged", &PageRatioChanged);
}

void ShowFittedToPage(QWidget* mainWindow)
{
    // The page is no desktop: no title bar with a logo, a maximise and a close button. The
    // window's caption is the page's title, and "Beenden" ends the drill. (The browser platform
    // draws a title bar for any window with a title hint, which Qt adds unless told to customise.)
    mainWindow->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    Fitting = new TPageFit(mainWindow);
    Fitting->Fit();
    FollowPageRatio();
    mainWindow->showNormal();
}

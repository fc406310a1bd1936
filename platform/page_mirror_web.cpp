// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "page_mirror.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <map>
#include <string>

// Qt draws the windows into one canvas of the page; a screen reader, a tablet's on-screen
// keyboard and the page's layout see nothing but the canvas. So the page mirrors each window's
// controls in elements of its own, laid over the controls as drawn (data/web/mirror.js): fields
// as text inputs, buttons as buttons, texts as text, each with the name and description a desktop
// screen reader reads. This side tells the page what the windows hold whenever that may have
// changed (the event "programcontrols" on the page's window, its detail JSON) and does what the
// page's elements are asked to do (the module's functions mirrorFocus, mirrorPress, mirrorEdit,
// mirrorPoint and mirrorEnter), as the learner would do it to the control itself.

namespace {

// The events after which what a window shows may differ.
bool MayChangeTheMirror(QEvent::Type type)
{
    switch (type) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FocusIn:
    case QEvent::EnabledChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        return true;
    default:
        return false;
    }
}

QString Id(const QWidget* widget)
{
    return QString::number(quintptr(widget), 16);
}

// A rectangle of the program's pixels as the page places it: in the page's (CSS) pixels, which
// differ by the scale of a window fitted to the page (page_fit_web.cpp).
QJsonObject Rectangle(QRect rect, const QWidget* widget)
{
    const QPoint origin = widget->screen()->geometry().topLeft();
    const QRectF place(rect.translated(-origin));
    const qreal scale = QHighDpiScaling::factor(widget->screen());
    return {{"x", place.x() * scale}, {"y", place.y() * scale},
            {"width", place.width() * scale}, {"height", place.height() * scale}};
}

QString NameOf(const QWidget* widget, const QString& shownText)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    QString name = shownText;
    return name.remove(u'&');
}

// What a field holds: its text and its selection, as a text input of the page has them (offsets in
// UTF-16 code units, as QString's; the cursor at the start when the direction is backward, at the
// end otherwise; no selection is a cursor at start and end).
QJsonObject FieldState(const QLineEdit* field)
{
    const int cursor = field->cursorPosition();
    const bool selected = field->hasSelectedText();
    const int start = selected ? field->selectionStart() : cursor;
    const int end = selected ? field->selectionEnd() : cursor;
    return {{"text", field->text()},
            {"selectionStart", start},
            {"selectionEnd", end},
            {"selectionDirection", selected && cursor == start ? "backward" : "forward"}};
}

// The control as the page mirrors it, or nothing for what is no control (frames, boxes).
QJsonObject Control(QWidget* widget)
{
    QJsonObject control;
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        control = FieldState(field);
        control.insert("role", "textbox");
        control.insert("name", NameOf(field, QString()));
        control.insert("readOnly", field->isReadOnly());
        control.insert("numeric", bool(field->inputMethodHints()
                                       & (Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly | Qt::ImhPreferNumbers)));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        control = {{"role", "button"}, {"name", NameOf(button, button->text())}};
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
        control = {{"role", "text"}, {"name", NameOf(label, label->text())}};
    } else if (auto* bar = qobject_cast<QProgressBar*>(widget)) {
        control = {{"role", "progressbar"}, {"name", NameOf(bar, QString())},
                   {"value", bar->value()}, {"minimum", bar->minimum()}, {"maximum", bar->maximum()}};
    } else {
        return control;
    }
    control.insert("id", Id(widget));
    control.insert("description", widget->accessibleDescription());
    control.insert("enabled", widget->isEnabled());
    control.insert("focusable", bool(widget->focusPolicy() & Qt::TabFocus));
    control.insert("place", Rectangle(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()), widget));
    return control;
}

class TPageMirror : public QObject {
public:
    explicit TPageMirror(QObject* parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
        Schedule();
    }

    // A control last shown to the page, whether it may take the learner's input or not.
    QWidget* Shown(const std::string& id) const
    {
        const auto found = Published.find(id);
        return found == Published.end() ? nullptr : found->second.data();
    }

    // A control last shown to the page that may take the learner's input now: shown, enabled,
    // and not behind a message box.
    QWidget* Usable(const std::string& id) const
    {
        QWidget* widget = Shown(id);
        if (!widget || !widget->isVisible() || !widget->isEnabled())
            return nullptr;
        const QWidget* modal = QApplication::activeModalWidget();
        return modal && widget->window() != modal ? nullptr : widget;
    }

    // Once after whatever is being handled now: a step changes many controls.
    void Schedule()
    {
        if (Scheduled)
            return;
        Scheduled = true;
        QTimer::singleShot(0, this, &TPageMirror::Publish);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object->isWidgetType() && MayChangeTheMirror(event->type()))
            Schedule();
        return false;
    }

private:
    void Publish()
    {
        Scheduled = false;
        std::map<std::string, QPointer<QWidget>> published;
        QJsonArray windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            QJsonArray controls;
            // In the order the keyboard reaches them, which the page's elements keep.
            for (QWidget* widget = window->nextInFocusChain(); widget != window;
                 widget = widget->nextInFocusChain()) {
                if (widget->window() != window || !widget->isVisible())
                    continue;
                QJsonObject control = Control(widget);
                if (control.isEmpty())
                    continue;
                published.emplace(Id(widget).toStdString(), widget);
                controls.append(control);
            }
            windows.append(QJsonObject{{"id", Id(window)},
                                       {"title", window->windowTitle()},
                                       {"modal", window->isModal()},
                                       {"frame", Rectangle(window->frameGeometry(), window)},
                                       {"controls", controls}});
        }
        const QWidget* focus = QApplication::focusWidget();
        const QByteArray state = QJsonDocument(QJsonObject{
            {"windows", windows}, {"focus", focus ? Id(focus) : QString()},
            {"scale", QHighDpiScaling::factor(QGuiApplication::primaryScreen())}}).toJson(QJsonDocument::Compact);
        Published = std::move(published);
        if (state == Last)
            return;
        Last = state;

        using emscripten::val;
        val detail = val::object();
        detail.set("detail", val(state.toStdString()));
        val::global("window").call<void>("dispatchEvent",
                                         val::global("CustomEvent").new_(val("programcontrols"), detail));
    }

    bool Scheduled = false;
    QByteArray Last;
    std::map<std::string, QPointer<QWidget>> Published;
};

TPageMirror* Mirror = nullptr;

// The page's element took the keyboard focus: so does the control.
void MirrorFocus(const std::string& id)
{
    QWidget* widget = Mirror->Usable(id);
    if (!widget || !(widget->focusPolicy() & Qt::ClickFocus))
        return;
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

// The page's button was pressed. Handled at once, as Qt handles a click on the canvas: a handler
// that shows a message box hands control back to the browser while the box waits.
void MirrorPress(const std::string& id)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Mirror->Usable(id)))
        button->click();
}

// What the field holds now, for the page's input to show; the page's other elements are told too.
std::string Holds(const QLineEdit* field)
{
    Mirror->Schedule();
    return QJsonDocument(FieldState(field)).toJson(QJsonDocument::Compact).toStdString();
}

// The field's selection from anchor to cursor, each kept within its text.
void Select(QLineEdit* field, int anchor, int cursor)
{
    const int length = int(field->text().size());
    anchor = std::clamp(anchor, 0, length);
    cursor = std::clamp(cursor, 0, length);
    if (anchor == cursor)
        field->setCursorPosition(cursor);
    else
        field->setSelection(anchor, cursor - anchor);
}

// The page's field now holds text (typed, pasted, inserted or deleted by an on-screen keyboard)
// and a selection from start to end (the cursor moved by keys, text selected): so does the field,
// as far as it takes them: a read-only field no text, none more than its maximum length, one
// behind a message box nothing. Answers what the field holds then.
std::string MirrorEdit(const std::string& id, const std::string& text, int start, int end, bool backward)
{
    auto* field = qobject_cast<QLineEdit*>(Mirror->Shown(id));
    if (!field)
        return {};
    if (Mirror->Usable(id)) {
        const QString typed = QString::fromStdString(text);
        if (!field->isReadOnly() && field->text() != typed)
            field->setText(typed);
        if (backward)
            Select(field, end, start);
        else
            Select(field, start, end);
    }
    return Holds(field);
}

// A click or tap on the page's field, pressed and let go at these fractions of its width: the
// cursor goes where they are on the text as the field draws it, a drag selects between them.
// Answers what the field holds then.
std::string MirrorPoint(const std::string& id, double pressed, double released)
{
    auto* field = qobject_cast<QLineEdit*>(Mirror->Shown(id));
    if (!field)
        return {};
    if (Mirror->Usable(id)) {
        const auto at = [field](double fraction) {
            return field->cursorPositionAt(QPoint(int(fraction * field->width()), field->height() / 2));
        };
        Select(field, at(pressed), at(released));
    }
    return Holds(field);
}

// Enter in the page's field, as the field would have it from the keyboard.
void MirrorEnter(const std::string& id)
{
    QWidget* field = Mirror->Usable(id);
    if (!field)
        return;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, type == QEvent::KeyPress ? QStringLiteral("\r") : QString());
        QCoreApplication::sendEvent(field, &key);
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(page_mirror)
{
    emscripten::function("mirrorFocus", &MirrorFocus);
    emscripten::function("mirrorPress", &MirrorPress);
    emscripten::function("mirrorEdit", &MirrorEdit);
    emscripten::function("mirrorPoint", &MirrorPoint);
    emscripten::function("mirrorEnter", &MirrorEnter);
}

void StartPageMirror()
{
    Mirror = new TPageMirror(qApp);
}

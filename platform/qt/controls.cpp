// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "controls.h"

#include "form.h"
#include "text_colour.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The form's widget of that name; the form description guarantees it is there.
template <class Widget>
Widget& Find(TForm& form, const char* name)
{
    auto* widget = form.findChild<Widget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(widget, name, "no such control in the form");
    return *widget;
}

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

void TControl::SetEnabled(bool enabled)
{
    Find<QWidget>(Form, Name).setEnabled(enabled);
}

void TControl::Show()
{
    Find<QWidget>(Form, Name).show();
}

void TControl::Hide()
{
    Find<QWidget>(Form, Name).hide();
}

void TControl::SetAccessibleDescription(const std::string& description)
{
    Find<QWidget>(Form, Name).setAccessibleDescription(FromUtf8(description));
}

std::string TEdit::Text() const
{
    return Find<QLineEdit>(Form, Name).text().toStdString();
}

void TEdit::SetText(const std::string& text)
{
    Find<QLineEdit>(Form, Name).setText(FromUtf8(text));
}

void TEdit::Clear()
{
    Find<QLineEdit>(Form, Name).clear();
}

void TEdit::SetFontColor(TColor colour)
{
    SetTextColour(Find<QLineEdit>(Form, Name), QColor(colour.Red, colour.Green, colour.Blue));
}

void TButton::SetCaption(const std::string& caption)
{
    Find<QPushButton>(Form, Name).setText(FromUtf8(caption));
}

void TButton::OnClick(std::function<void()> action)
{
    QPushButton& button = Find<QPushButton>(Form, Name);
    QObject::connect(&button, &QPushButton::clicked, &button, [action = std::move(action)] { action(); });
}

void TProgressBar::SetPosition(std::int32_t position)
{
    Find<QProgressBar>(Form, Name).setValue(position);
}

void TProgressBar::Update()
{
    Find<QProgressBar>(Form, Name).repaint();
}

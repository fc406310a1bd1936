// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "bare_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

BareWindow::BareWindow()
{
    setWindowTitle(QStringLiteral("Übungsprogramm"));
    setGeometry(0, 0, 428, 282);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    const QFont large(QStringLiteral("Tahoma"), 16);
    QFont bars(QStringLiteral("Arial Black"), 16);
    bars.setBold(true);
    const auto place = [this](QWidget* control, int left, int top, int width, int height) {
        control->setParent(this);
        control->setGeometry(left, top, width, height);
        return control;
    };
    const auto label = [](const char* text) {
        auto* label = new QLabel(QString::fromUtf8(text));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    place(label("_____        ____________"), 64, 80, 268, 30)->setFont(bars);
    place(label("="), 152, 96, 15, 25)->setFont(large);
    place(label("Punkte:"), 136, 208, 71, 25)->setFont(large);
    QLabel* title = label("Gemischte Zahlen in Bruchzahlen umwandeln");
    title->setWordWrap(true);
    place(title, 48, 0, 231, 50)->setFont(large);
    place(new QLineEdit(QStringLiteral(" ")), 16, 88, 41, 33)->setFont(large);
    place(new QLineEdit(), 64, 80, 57, 21);
    place(new QLineEdit(), 64, 112, 57, 21);
    place(new QLineEdit(), 200, 112, 121, 21);
    place(new QPushButton(QStringLiteral("Start")), 344, 64, 75, 25);
    place(new QPushButton(QStringLiteral("Prüfen")), 344, 96, 75, 25);
    place(new QLineEdit(QStringLiteral(" ")), 200, 80, 121, 21);
    place(new QLineEdit(QStringLiteral(" ")), 208, 160, 121, 21);
    place(new QLineEdit(QStringLiteral(" ")), 208, 208, 121, 21);
    place(new QPushButton(QStringLiteral("Beenden")), 344, 208, 75, 25);
    place(new QPushButton(QStringLiteral("Neue Runde")), 344, 168, 75, 25);
    place(new QProgressBar(), 16, 264, 401, 16);
    place(new QPushButton(QStringLiteral("Zeige Lösung")), 344, 128, 75, 25);
}

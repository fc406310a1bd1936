// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "learner.h"
#include "tform1.h"

#include <QObject>

#include <memory>

// The base of the Qt Test classes that work the window: each test function gets a new TForm1,
// built after warnings have been made to fail the test and shown as the application shows it,
// with a learner to work it. Qt Test runs these slots for the derived class too.
class ShownFormTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<Learner> Pupil;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

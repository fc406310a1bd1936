// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "shown_form_test.h"

#include "design_look.h"
#include "fail_on_warnings.h"
#include "window_waits.h"

#include <QTest>

void ShownFormTest::initTestCase()
{
    // What the application object does at start-up, before it builds the window.
    SetUpDesignLook();
}

void ShownFormTest::init()
{
    FailOnWarnings();
    Form = std::make_unique<TForm1>();
    Form->showNormal(); // as the application shows it
    QVERIFY(WaitForWindowExposed(*Form));
    Pupil = std::make_unique<Learner>(*Form);
}

void ShownFormTest::cleanup()
{
    Pupil.reset();
    Form.reset();
}

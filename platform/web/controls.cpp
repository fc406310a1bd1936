// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "controls.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

// Each control is the page's element whose id is the control's name.

namespace {

// The click actions of each button that has any, by the number its element's one listener passes.
// A click runs them in one call from the page, one after the other: when the first waits for a
// message box, the rest wait with it.
struct TClickActions {
    std::string Button;
    std::vector<std::function<void()>> Actions;
};
std::vector<TClickActions> ClickActions;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ButtonClicked(int button)
{
    // Copied: an action may give the button further actions.
    const auto actions = ClickActions.at(static_cast<std::size_t>(button)).Actions;
    for (const auto& action : actions)
        action();
}

// A control that is disabled or hidden while it has the focus passes it on to the next control
// in the tab order that can take it, round to the first, as the desktop does; the browser would
// drop it on the page, and a screen reader and the keyboard would lose their place.
EM_JS(void, SetElementUsable, (const char* name, const char* property, bool value), {
    const element = document.getElementById(UTF8ToString(name));
    const focused = document.activeElement === element;
    element[UTF8ToString(property)] = value;
    if (!focused || (!element.disabled && !element.hidden)) return;
    // The page's controls stand in the tab order, the tab stops among them.
    const controls = [...element.parentElement.children];
    const after = controls.indexOf(element);
    const next = controls.slice(after + 1).concat(controls.slice(0, after))
        .find((control) => control.tabIndex >= 0 && !control.disabled && !control.hidden);
    if (next) next.focus();
});

// A control's description is the text of the element that its aria-describedby names.
EM_JS(void, SetElementDescription, (const char* name, const char* description), {
    document.getElementById(UTF8ToString(name) + '-description').textContent = UTF8ToString(description);
});

EM_JS(int, ElementValueLength, (const char* name), {
    return lengthBytesUTF8(document.getElementById(UTF8ToString(name)).value);
});

EM_JS(void, CopyElementValue, (const char* name, char* buffer, int size), {
    stringToUTF8(document.getElementById(UTF8ToString(name)).value, buffer, size);
});

EM_JS(void, SetElementValue, (const char* name, const char* value), {
    document.getElementById(UTF8ToString(name)).value = UTF8ToString(value);
});

EM_JS(void, SetElementText, (const char* name, const char* text), {
    document.getElementById(UTF8ToString(name)).textContent = UTF8ToString(text);
});

EM_JS(void, SetElementColour, (const char* name, int red, int green, int blue), {
    document.getElementById(UTF8ToString(name)).style.color = 'rgb(' + red + ',' + green + ',' + blue + ')';
});

// No click reaches the program while a message box waits for its "OK": the page behind the box
// is inert, and this holds for clicks a script sends too.
EM_JS(void, ListenForClicks, (const char* name, int button), {
    document.getElementById(UTF8ToString(name)).addEventListener('click', () => {
        if (!document.querySelector('dialog[open]')) _ButtonClicked(button);
    });
});

void TControl::SetEnabled(bool enabled)
{
    SetElementUsable(Name, "disabled", !enabled);
}

void TControl::Show()
{
    SetElementUsable(Name, "hidden", false);
}

void TControl::Hide()
{
    SetElementUsable(Name, "hidden", true);
}

void TControl::SetAccessibleDescription(const std::string& description)
{
    SetElementDescription(Name, description.c_str());
}

std::string TEdit::Text() const
{
    std::string text(static_cast<std::size_t>(ElementValueLength(Name)), '\0');
    CopyElementValue(Name, text.data(), static_cast<int>(text.size()) + 1);
    return text;
}

void TEdit::SetText(const std::string& text)
{
    SetElementValue(Name, text.c_str());
}

void TEdit::Clear()
{
    SetElementValue(Name, "");
}

void TEdit::SetFontColor(TColor colour)
{
    SetElementColour(Name, colour.Red, colour.Green, colour.Blue);
}

void TButton::SetCaption(const std::string& caption)
{
    SetElementText(Name, caption.c_str());
}

void TButton::OnClick(std::function<void()> action)
{
    for (TClickActions& button : ClickActions) {
        if (button.Button == Name) {
            button.Actions.push_back(std::move(action));
            return;
        }
    }
    ClickActions.push_back({Name, {std::move(action)}});
    ListenForClicks(Name, static_cast<int>(ClickActions.size() - 1));
}

void TProgressBar::SetPosition(std::int32_t position)
{
    SetElementValue(Name, std::to_string(position).c_str());
}

void TProgressBar::Update()
{
    // The browser draws the page whenever the program hands control back to it: after each
    // handler, and while a message box waits.
}

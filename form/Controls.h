#pragma once

#include "form/FormTexts.h"
#include "form/Toolkit.h"

#include <string_view>
#include <variant>

namespace form {

// One lambda for each kind of control.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// One row of a window's description: the control (a member of Owner), its
// place and size, and its caption or text (a picture button's hint); a
// button's enabled flag, a timer's interval.
template <class Owner, class T>
struct ControlRow {
    std::variant<typename T::TLabel* Owner::*, typename T::TImage* Owner::*, typename T::TSpeedButton* Owner::*,
        typename T::TMemo* Owner::*, typename T::TTimer* Owner::*, typename T::TButton* Owner::*,
        typename T::TRadioButton* Owner::*>
        Control;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string_view Text = {};
    bool Enabled = true;
    int Interval = 0;
};

// Creates the described controls on the form, in the rows' order, which is
// also their stacking order (a later one over an earlier one).
template <class T, class Owner, class Form, std::size_t N>
void MakeControls(Owner& owner, Form& form, const ControlRow<Owner, T> (&rows)[N])
{
    for (const ControlRow<Owner, T>& row : rows) {
        std::visit(Overloaded {
                       [&](typename T::TLabel* Owner::*label) { owner.*label = form.MakeLabel(row.Left, row.Top, texts::Shown<T>(row.Text)); },
                       [&](typename T::TImage* Owner::*image) { owner.*image = form.MakeImage(row.Left, row.Top, row.Width, row.Height); },
                       [&](typename T::TSpeedButton* Owner::*button) {
                           owner.*button = form.MakeSpeedButton(row.Left, row.Top, row.Width, row.Height, row.Enabled);
                           if (!row.Text.empty()) {
                               (owner.*button)->SetShowHint(true);
                               (owner.*button)->SetHint(texts::Shown<T>(row.Text));
                           }
                       },
                       [&](typename T::TMemo* Owner::*memo) {
                           owner.*memo = form.MakeMemo(row.Left, row.Top, row.Width, row.Height, texts::Shown<T>(row.Text));
                       },
                       [&](typename T::TTimer* Owner::*timer) { owner.*timer = form.MakeTimer(row.Interval); },
                       [&](typename T::TButton* Owner::*button) {
                           owner.*button = form.MakeButton(row.Left, row.Top, row.Width, row.Height, texts::Shown<T>(row.Text));
                       },
                       [&](typename T::TRadioButton* Owner::*button) {
                           owner.*button = form.MakeRadioButton(row.Left, row.Top, row.Width, row.Height, texts::Shown<T>(row.Text));
                       },
                   },
            row.Control);
    }
}

}

// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt objects behind the toolkit-free controls and forms, for the binding's own use and for tests that
// look at what only Qt knows (geometry, fonts, palettes).
#pragma once

class QAction;
class QWidget;
class TControl;
class TForm;
class TMenuItem;

// The widget a control is; every control but a menu item is one.
QWidget& QtWidget(TControl& Control);
// The top-level window a form built.
QWidget& QtWidget(const TForm& Form);
// The action a menu item is.
QAction& QtAction(TMenuItem& Item);

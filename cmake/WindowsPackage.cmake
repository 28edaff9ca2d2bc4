# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages: a zip and an installer, made by CPack from the game's executable.

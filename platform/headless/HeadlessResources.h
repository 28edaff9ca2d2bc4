// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The res/ files the headless driver carries, embedded when it is built (EmbedResources.cmake): no file is
// read at run time, so the same program runs under Wine, qemu and node.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of res/Name; empty when the build embedded no such file.
std::vector<uint8_t> EmbeddedResource(const std::string& Name);

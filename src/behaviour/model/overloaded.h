// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tiktora {

// One visitor made of several lambdas, one for each alternative of a variant: std::visit with it
// fails to compile when an alternative has no lambda that takes it.
template <class... Lambdas> struct Overloaded : Lambdas... {
    using Lambdas::operator()...;
};

template <class... Lambdas> Overloaded(Lambdas...) -> Overloaded<Lambdas...>;

} // namespace tiktora

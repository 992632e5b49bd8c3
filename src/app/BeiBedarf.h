#pragma once

#include <memory>
#include <utility>

// A dialog made at its first use and kept, so that it keeps its value (or its printer) between openings.
template <class D, class... Argumente> D& BeiBedarf(std::unique_ptr<D>& dialog, Argumente&&... argumente)
{
    if (!dialog)
        dialog = std::make_unique<D>(std::forward<Argumente>(argumente)...);
    return *dialog;
}

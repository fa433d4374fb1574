#pragma once

#include <memory>
#include <type_traits>

namespace ReadOnlyListUtils {

// The position of this very object, not of an equal one, in a list of objects or of pointers to them; or -1.
template <class List, class Element>
int IndexOfRef(const List& list, const Element& element)
{
    int index = 0;
    for (const auto& entry : list) {
        const Element* address = nullptr;
        if constexpr (std::is_convertible_v<decltype(&entry), const Element*>)
            address = &entry;
        else
            address = std::to_address(entry);
        if (address == &element)
            return index;
        ++index;
    }
    return -1;
}

} // namespace ReadOnlyListUtils

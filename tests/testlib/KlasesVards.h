#pragma once
#include <QString>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace testlib {

// The class name of an object as its source spells it ("TPrIzrPav"), to match it against declarations.
template <class T> QString klasesVards(const T& objekts) {
    int st = 0;
    char* v = abi::__cxa_demangle(typeid(objekts).name(), nullptr, nullptr, &st);
    const QString s = QString::fromLatin1(st == 0 && v ? v : typeid(objekts).name());
    std::free(v);
    return s;
}

} // namespace testlib

#pragma once
#include "exchange/devices/IericuFaili.h"
#include "exchange/devices/IericuPreces.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <initializer_list>
#include <map>

// A goods list as a selection would give it, without a database: named columns and one price per row.
inline PrecuSaraksts
TestaSaraksts(const QStringList& kolonnas,
              std::initializer_list<std::pair<std::vector<db::Value>, std::optional<double>>> rindas) {
    PrecuSaraksts s;
    s.kolonnas = kolonnas;
    s.indeksets();
    for (const auto& [v, cena] : rindas) {
        PrecuRinda r;
        r.v = v;
        r.PardCena = cena;
        s.rindas.push_back(r);
    }
    return s;
}

// The bytes of one file of an export.
inline QByteArray Fails(const IericesDarbs& d, const QString& vards) {
    for (const auto& [n, b] : d.faili)
        if (n == vards) return b;
    ADD_FAILURE() << "no file " << vards.toStdString();
    return {};
}

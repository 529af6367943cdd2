#pragma once
// The template database as a firm's database is after its first start: the settings rows, the
// price names and every classifier's "Nav noteikts" row, made once per test program. A test's
// sign-in then reads them instead of writing some sixty rows again, which was a large share of
// every database test's time. Tests of the first start itself copy the bare template.
// Header-only: test binaries that use it link `common`.
#include "common/data/Klasifikatori.h"
#include "common/data/MainFormDati.h"
#include "tests/testlib/TestDatabase.h"
#include <QFile>

namespace testlib {

inline const QString& pieslegtaVeidne() {
    static QTemporaryDir mape;
    static const QString cels = [] {
        const QString f = mape.filePath(QStringLiteral("pieslegta.fdb"));
        if (!mape.isValid() || !QFile::copy(templateDatabase(), f))
            throw core::Error(QStringLiteral("Cannot copy the template database"));
        QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
        TMainFormDati* iepriekseja = MainFormDati;
        {
            TMainFormDati d;
            MainFormDati = &d;
            d.KlasifikatoruRindas = &KlasifikatoruTabulas;
            d.PieslegtZOVADE_DB(f, {});
            d.PieslegtFdc(f, {});
            d.Atvienot();
        }
        MainFormDati = iepriekseja;
        return f;
    }();
    return cels;
}

} // namespace testlib

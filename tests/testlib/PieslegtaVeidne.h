#pragma once
// The template database as a firm's database is after its first start: the settings rows, the
// price names and every classifier's "Nav noteikts" row, made once per test program. A test's
// sign-in then reads them instead of writing some sixty rows again, which was a large share of
// every database test's time. Tests of the first start itself copy the bare template.
// Header-only: test binaries that use it link `common`.
#include "common/data/Klasifikatori.h"
#include "common/data/MainFormDati.h"
#include "schema/tool/Schema.h"
#include "tests/testlib/TestDatabase.h"
#include <QDate>
#include <QFile>
#include <functional>
#include <map>

namespace testlib {

// A copy of the database `from` under `name` in a folder of the program's own.
inline QString programmasKopija(const QString& from, const QString& name) {
    static QTemporaryDir mape;
    const QString f = mape.filePath(name);
    if (!mape.isValid() || !QFile::copy(from, f))
        throw core::Error(QStringLiteral("Cannot copy the template database"));
    QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
    return f;
}

// Such a copy signed into once and then given `fill` (when set) on that attachment.
inline QString signedInCopy(const QString& from, const QString& name,
                            const std::function<void(db::Connection&)>& fill = {}) {
    const QString f = programmasKopija(from, name);
    {
        TMainFormDati d;
        d.KlasifikatoruRindas = &KlasifikatoruTabulas;
        d.PieslegtZOVADE_DB(f, {});
        d.PieslegtFdc(f, {});
        if (fill) {
            fill(*d.ZOVADE_DB);
            d.ZOVADE_DB->shared().commitRetaining();
        }
        d.Atvienot();
    }
    return f;
}

inline const QString& pieslegtaVeidne() {
    static const QString cels = signedInCopy(templateDatabase(), QStringLiteral("pieslegta.fdb"));
    return cels;
}

// The signed-in template with the demonstration firm (`schema::fillDemo`, its dates moved up to
// `sodiena` when given), filled once per build of the test program and day (`programTemplate`) for
// tests to copy: the fill, its thousands of translation rows above all, cost more than most clerk's
// paths that ran on it.
inline const QString& demoVeidne(const QDate& sodiena = {}) {
    static std::map<qint64, QString> veidnes;
    const qint64 atslega = sodiena.isValid() ? sodiena.toJulianDay() : 0;
    auto it = veidnes.find(atslega);
    if (it == veidnes.end()) {
        const QString nosaukums = sodiena.isValid()
                                      ? QStringLiteral("demo-firma-%1").arg(sodiena.toString(u"yyyyMMdd"))
                                      : QStringLiteral("demo-firma");
        it = veidnes
                 .emplace(atslega, programTemplate(nosaukums,
                                                   [&] {
                                                       return signedInCopy(pieslegtaVeidne(),
                                                                           nosaukums + QStringLiteral(".fdb"),
                                                                           [&](db::Connection& c) {
                                                                               schema::fillDemo(c, sodiena);
                                                                           });
                                                   }))
                 .first;
    }
    return it->second;
}

// The bare template with the demonstration firm and no sign-in on it (a file a test reads as another
// firm's, that the program never signed into), filled once per build of the test program.
inline const QString& demoVeidneBezPieslegsanas() {
    static const QString cels = programTemplate(QStringLiteral("demo-bez-pieslegsanas"), [] {
        const QString f = programmasKopija(templateDatabase(), QStringLiteral("demo-bez-pieslegsanas.fdb"));
        db::ConnectParams p;
        p.database = f;
        p.charset = QStringLiteral("UTF8");
        const std::unique_ptr<db::Connection> c = db::Connection::attach(p);
        schema::fillDemo(*c);
        c->shared().commitRetaining();
        return f;
    });
    return cels;
}

} // namespace testlib

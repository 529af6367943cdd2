#pragma once
// The one MariaDB server of this test program, with the shop's account, and the shared steps of its tests.
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "tests/peers/MariaDbServeris.h"
#include "tests/peers/OpenCartDb.h"
#include <QTemporaryDir>

namespace octest {

inline const QString kParole = QStringLiteral("Veikala-Parole-7");

inline testlib::MariaDbServeris& serveris() {
    static QTemporaryDir mape;
    static testlib::MariaDbServeris s(mape.path(), QStringLiteral("oc"), QStringLiteral("veikals"), kParole);
    return s;
}

inline OcIestatijumi iestatijumi(const QString& prefikss) {
    OcIestatijumi i;
    i.adrese = QStringLiteral("127.0.0.1:") + QString::number(serveris().port());
    i.datubaze = QStringLiteral("oc");
    i.lietotajs = QStringLiteral("veikals");
    i.parole = kParole;
    i.prefikss = prefikss;
    i.caFails = serveris().ca();
    return i;
}

// A fresh shop database of the layout, with the given rows (P_ stands for the prefix).
inline void jaunsVeikals(const QString& prefikss, int versija, QString dati = {}) {
    dati.replace(QStringLiteral("P_"), prefikss);
    serveris().sql(QStringLiteral("DROP DATABASE oc; CREATE DATABASE oc CHARACTER SET utf8mb4; USE oc;\n") +
                       testlib::openCartDdl(prefikss, versija) + dati,
                   QString());
}

struct Klusa : ui::IProgress {
    void setRange(int) override {}
    void step(int) override {}
    void line(const QString&, bool) override {}
};

inline void izpildit(db::Connection& c, const QStringList& sql) {
    db::SaveScope s(c);
    for (const QString& q : sql)
        db::Query(c, q, &s.transaction()).exec();
    s.commit();
}

} // namespace octest

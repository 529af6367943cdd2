// The client list rebuilt with a typed search text over 200,000 clients, against the bare list
// statement reading the same first block of rows, in the same run.
// bench_clients [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/klienti/KlientuSarakstsDati.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int klienti = 200000, reizes = 15;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, REGNR, PVNKODS, PIRCEJS, PIEGADAT)
    VALUES (CASE MOD(:I, 4) WHEN 0 THEN 'Ābele ' WHEN 1 THEN 'Bērzs ' WHEN 2 THEN 'SIA Ozols ' ELSE 'Kļava ' END || :I,
            :I, '4000' || :I, 'LV4000' || :I, CASE WHEN MOD(:I, 3) = 0 THEN 'F' ELSE 'T' END,
            CASE WHEN MOD(:I, 3) = 0 THEN 'T' ELSE 'F' END);
    I = I + 1;
  END
END)")
                    .arg(klienti));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("clients.fdb"), piepildit);
        db::Connection& c = dm.c();
        std::printf("clients: %d\n", db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")));
        Tn_klientSaraksts* saraksts = CreateN_klientSaraksts(nullptr);
        saraksts->show();
        for (const QString& teksts : {QStringLiteral("abe"), QStringLiteral("ozols 19999")}) {
            KlientuSarakstaAtlase a;
            a.teksts = teksts;
            db::Params p;
            const QString sql = KlientuSarakstaSql(a, p);
            int rindas = 0;
            const auto [saraksta, bare] = medianas(
                reizes,
                [&] {
                    saraksts->shKlientiFind->setText(teksts);
                    emit saraksts->shKlientiFind->textEdited(teksts);
                    rindas = saraksts->MainSql.fetchedCount();
                },
                [&] {
                    db::Query q(c, sql);
                    q.setParams(p);
                    int n = 0;
                    for (q.open(); !q.eof() && n < db::DataSet::FetchBlock; q.next())
                        ++n;
                });
            std::printf("\"%s\": list rebuilt in %.1f ms (%d rows shown), bare statement %.1f ms, ratio %.2f "
                        "(target < 2)\n",
                        qPrintable(teksts), saraksta, rindas, bare, saraksta / bare);
        }
        delete saraksts;
    });
}

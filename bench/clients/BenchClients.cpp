// The client list rebuilt with a typed search text over 200,000 clients, against a statement written
// by hand reading the same first block of rows (checked equal), in the same run.
// bench_clients [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/klienti/KlientuSarakstsDati.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "common/helpers/Teksti.h"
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
        Tn_klientSaraksts* saraksts = CreateN_klientSaraksts(nullptr, dm.d);
        saraksts->show();
        for (const QString& teksts : {QStringLiteral("abe"), QStringLiteral("ozols 19999")}) {
            // by hand: the text in the codes, the name or the name without its diacritics, by name
            QString bezZimem = QStringLiteral("LOWER(GNOS)");
            const QString no = QStringLiteral("āčēģīķļņšūž"), uz = QStringLiteral("acegiklnsuz");
            for (int i = 0; i < no.size(); ++i)
                bezZimem = QStringLiteral("REPLACE(%1, '%2', '%3')").arg(bezZimem, no[i], uz[i]);
            const QString sql =
                QStringLiteral(
                    "SELECT ISN, GNOS, IDKODS, ADRESE2, FTP_KLKODS, TELEFONS, FAKSS, MOBTELEFONS, "
                    "ADRESE, SUBSCRIBE_MAIL, COLOR, E_KLIENTS FROM N_KLIENT WHERE IDKODS STARTING "
                    "WITH :T OR GNOS CONTAINING :T OR PVNKODS CONTAINING :T OR REGNR CONTAINING :T "
                    "OR %1 LIKE :TL ORDER BY GNOS")
                    .arg(bezZimem);
            const db::Params p{{"T", teksts},
                               {"TL", QLatin1Char('%') + Transliteret(teksts) + QLatin1Char('%')}};
            int rindas = 0;
            std::vector<qint64> bareIsn;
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
                    bareIsn.clear();
                    // as many rows as the list read (its first block), ours running first in the first round
                    const int cik = rindas > 0 ? rindas : db::DataSet::FetchBlock;
                    for (q.open(); !q.eof() && int(bareIsn.size()) < cik; q.next())
                        bareIsn.push_back(q.field(0).asInt64());
                });
            bool vienadi = int(bareIsn.size()) == rindas;
            db::DataSet& ds = saraksts->MainSql;
            ds.first();
            for (size_t i = 0; vienadi && i < bareIsn.size(); ++i, ds.next())
                vienadi = ds.field(u"ISN").asInt64() == bareIsn[i];
            if (!vienadi) throw std::runtime_error("the list and the hand-written statement differ");
            std::printf(
                "\"%s\": list rebuilt in %.1f ms (%d rows shown), hand-written statement %.1f ms (the "
                "same first rows), ratio of medians %.2f (target < 2)\n",
                qPrintable(teksts), saraksta, rindas, bare, saraksta / bare);
        }
        delete saraksts;
    });
}
